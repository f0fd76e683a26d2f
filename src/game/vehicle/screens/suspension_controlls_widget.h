#pragma once

#include "engine/scene/node.h"
#include "engine/ui/events/handlers.h"
#include "game/prelude.h"

namespace game {

class BedControlWidget;
class BedDanceController;

enum class PanelSuspensionButtonsEnum { NONE, HOPPING, LIFTING, BED, SWITCHES };

/// The panels of the hydraulics on a driving screen, of which one at most is on show, and the buttons of the bed,
/// which only a car with a dancing bed shows.
class SuspensionControllsWidget final : public Component {
public:
    /// Hides every panel.
    void Init(bool hasVehicleBed, Ref<BedDanceController> danceController);
    /// Shows the panel of that type alone; `NONE` hides them all.
    void EneblePanel(PanelSuspensionButtonsEnum panelForEnable) const;
    PanelSuspensionButtonsEnum ShownPanel() const;

    Ref<BedControlWidget> bedControlWidget;
    std::map<PanelSuspensionButtonsEnum, Ref<Node>> panelsList;
    std::vector<Ref<Node>> bedButtons; ///< what calls up the bed's panel
};

/// Stands on a button of the panel: clicked, it brings up its own panel and puts the others away.
class SelectSuspensionPanelButton final : public Component, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (suspensionControllsWidget)
            suspensionControllsWidget->EneblePanel(panelType);
    }

    PanelSuspensionButtonsEnum panelType = PanelSuspensionButtonsEnum::NONE;
    Ref<SuspensionControllsWidget> suspensionControllsWidget;
};

} // namespace game
