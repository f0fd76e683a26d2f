/*
 * Carries values between storage and the controls of the settings. When a control becomes active
 * it takes up the stored value; a change is stored first and applied second, because the graphics
 * manager reads everything back from storage.
 */
#include "game/settings/screens/settings_widgets.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/toggle.h"
#include "game/world/cameras/freeride_camera_manager.h"
#include "game/world/graphics/graphics_quality_manager.h"

namespace game {

void BaseSettingsWidget::OnEnable() {
    horizontalSelectorWidget->Init(options, GetCurrentSetting(), Bind(this, &BaseSettingsWidget::OnChangedValue));
}

void ShowNicknamesSettings::ApplySetting(float value) {
    Store(SettingsAssistant::isShowingNicknames, value);
    // Without a camera manager there are no names to toggle, and the stored choice is all that
    // changes.
    if (FreerideCameraManager::ins)
        FreerideCameraManager::ins->TogglePlayersNicknamesUILayer();
}

void ApplyGraphicsSettings() {
    if (!GraphicsQualityManager::ins)
        return LogError("GraphicsQualityManager is null");
    GraphicsQualityManager::ins->GraphicSettingsChanged();
}

void TextureQualitySettingsWidget::ApplySetting(float value) {
    LogInfo("ApplySettings {}", GetNode().name);
    GraphicsSettingsWidget::ApplySetting(value);
}

void RealtimeReflectionsSettingsWidget::ApplySetting(float value) {
    LogInfo("ApplySettings {}", GetNode().name);
    GraphicsSettingsWidget::ApplySetting(value);
}

void UpscaleRsolutionSettingsWidget::OnEnable() {
    LogInfo("init UpscaleSettings : {}", SettingsAssistant::UpscaleSettings.Get());
    GraphicsSettingsWidget::OnEnable();
}

void UpscaleRsolutionSettingsWidget::ApplySetting(float value) {
    LogInfo("ApplySetting UpscaleSettings : {}", value);
    // Stored before the manager is looked up, so the choice is kept even when the manager is
    // missing.
    SettingsAssistant::UpscaleSettings.Set(value);
    if (!GraphicsQualityManager::ins)
        return LogError("ApplySetting is null");
    GraphicsQualityManager::ins->GraphicSettingsChanged();
}

void BaseToggleWidgetSetting::OnToggleValueChanged(bool) {
    ApplyGraphicsSettings();
}

void BaseToggleWidgetSetting::OnEnable() {
    toggle = GetNode().GetComponentInChildren<engine::Toggle>();
    // Subscribed before SetOn, so that a flip made by SetOn reaches OnChangeToggle.
    toggle->onValueChanged.Subscribe(Bind(this, &BaseToggleWidgetSetting::OnChangeToggle));
    toggle->SetOn(GetToggleValue());
}

void BaseToggleWidgetSetting::OnDisable() {
    // Undoes the subscription from OnEnable; otherwise each new activation would add another one.
    if (toggle)
        toggle->onValueChanged.Unsubscribe(Bind(this, &BaseToggleWidgetSetting::OnChangeToggle));
}

void BaseToggleWidgetSetting::OnChangeToggle(bool on) {
    // Must come before the call below, which applies what is stored.
    SetToggleValue(on);
    OnToggleValueChanged(on);
}

} // namespace game
