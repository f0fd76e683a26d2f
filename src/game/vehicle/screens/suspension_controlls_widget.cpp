/*
 * Switches the hydraulics panels by activating their nodes. The nodes' own active state is the
 * sole record of the panel on show, which `ShownPanel` reads back.
 */
#include "game/vehicle/screens/suspension_controlls_widget.h"

#include "game/vehicle/bed/screens/bed_control_widget.h"

namespace game {

void SuspensionControllsWidget::Init(bool hasVehicleBed, Ref<BedDanceController> danceController) {
    bedControlWidget->Init(danceController);
    for (const Ref<Node>& button : bedButtons)
        button->SetActive(hasVehicleBed);
    EneblePanel(PanelSuspensionButtonsEnum::NONE);
}

void SuspensionControllsWidget::EneblePanel(PanelSuspensionButtonsEnum panelForEnable) const {
    // Activates the match and hides the rest in one pass, so `NONE` needs no node in the map.
    for (const auto& [type, panel] : panelsList)
        panel->SetActive(type == panelForEnable);
}

PanelSuspensionButtonsEnum SuspensionControllsWidget::ShownPanel() const {
    const auto shown = std::ranges::find_if(panelsList, [](const auto& entry) { return entry.second->IsActive(); });
    return shown == panelsList.end() ? PanelSuspensionButtonsEnum::NONE : shown->first;
}

} // namespace game
