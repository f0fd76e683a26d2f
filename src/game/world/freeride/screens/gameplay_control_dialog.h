#pragma once

#include "game/ui/dialogs/dialog_bases.h"
#include "game/world/freeride/freeride_context.h"
#include "game/world/sky/sky_changer.h"

namespace game {

class CityMapView;
class GearWidget;
class NitroButton;
class UIInputButtonTouchHandler;

enum class PanelSuspensionButtonsEnum { NONE, HOPPING, LIFTING, BED, SWITCHES };

/// The screen of driving: the map, the gauges, and the controls for a pointer or fingers.
class GameplayControlDialog final : public BaseDialogWithContext<FreerideContext> {
public:
    void OnOpen();
    bool HeedsBack() const override { return false; }

    void Pause();
    /// Shows that panel of the hydraulics alone, or hides it if it is the one on show.
    void TogglePanel(PanelSuspensionButtonsEnum panelType);

    Ref<CityMapView> minimap;
    Ref<UiText> speedText;
    Ref<UiText> unitText;
    Ref<UiText> gearText;
    Ref<UiImage> tachometer;
    Ref<Node> tachometerObjects;

    Ref<Node> leftRightObj;
    Ref<Node> steeringWheelObj;
    std::vector<Ref<Node>> otherButtons;
    Ref<GearWidget> gearWidget;
    Ref<NitroButton> nitroButton;
    Ref<UIInputButtonTouchHandler> neonLightsEnable;
    std::map<PanelSuspensionButtonsEnum, Ref<Node>> panelsList;

private:
    void OnEnableDialog() override;
    void OnDisableDialog() override;
    void Update() override;
};

/// The menu of free ride. The city goes on behind it.
class FreeridePauseDialog final : public BaseDialogWithContext<FreerideContext> {
public:
    void OnOpen();
    void BackButtonActions() override { Resume(); }

    void Resume();
    /// Resumes once the sky is there.
    Task<> ChangeSky(SkyType type);
    void OpenInputSettings();
    void OpenCinematicCamera();
    void OpenAreYouSureDialogBeforeGoToGarage();

    Ref<CityMapView> map;

private:
    void GoToGarage();
};

} // namespace game
