#pragma once

#include "game/core/storage/setting.h"
#include "game/core/storage/settings_assistant.h"
#include "game/ui/kit/controls.h"
#include "game/ui/widgets/options_horizontal_selector_widget.h"

namespace engine {
class Toggle;
}

namespace game {

/// A row of the settings that steps through named values. Stored settings are the truth: the row shows what is
/// stored each time it becomes active, and stores and applies each step at once.
class BaseSettingsWidget : public Component {
public:
    virtual float GetCurrentSetting() const = 0;
    virtual void ApplySetting(float value) = 0;
    void OnChangedValue(float value) { ApplySetting(value); }

    /// A switch is on only for 1.
    static bool IntToBool(int value) { return value == 1; }
    static int IntFromBool(bool value) { return value ? 1 : 0; }

    std::vector<SelectorOption> options;
    Ref<OptionsHorizontalSelectorWidget> horizontalSelectorWidget;

protected:
    void OnEnable() override;

    /// Whole numbers are cut towards zero.
    template <class T>
    static void Store(const Setting<T>& setting, float value) {
        if constexpr (std::is_same_v<T, bool>)
            setting.Set(IntToBool(static_cast<int>(value)));
        else
            setting.Set(static_cast<T>(value));
    }
    template <class T>
    static float Shown(const Setting<T>& setting) {
        if constexpr (std::is_same_v<T, bool>)
            return static_cast<float>(IntFromBool(setting.Get()));
        else
            return static_cast<float>(setting.Get());
    }
};

// The car's rows.

class AutomaticGearboxSettingsWidget final : public BaseSettingsWidget {
public:
    float GetCurrentSetting() const override { return Shown(SettingsAssistant::IsAutomaticGearbox); }
    void ApplySetting(float value) override { Store(SettingsAssistant::IsAutomaticGearbox, value); }
};

class ShowTachometerSettingsWidget final : public BaseSettingsWidget {
public:
    float GetCurrentSetting() const override { return Shown(SettingsAssistant::IsShowingTachometer); }
    void ApplySetting(float value) override { Store(SettingsAssistant::IsShowingTachometer, value); }
};

class SpeedTypeSettingsWidget final : public BaseSettingsWidget {
public:
    float GetCurrentSetting() const override { return Shown(SettingsAssistant::UnitSystemMetricOrImperial); }
    void ApplySetting(float value) override { Store(SettingsAssistant::UnitSystemMetricOrImperial, value); }
};

/// Shows or hides the names over the other players' cars at once, when there is a city to show them in.
class ShowNicknamesSettings final : public BaseSettingsWidget {
public:
    float GetCurrentSetting() const override { return Shown(SettingsAssistant::isShowingNicknames); }
    void ApplySetting(float value) override;
};

// The graphics rows: each stores its setting and has the graphics manager apply them all.

/// Logs the missing manager; the change stays stored and is applied at the next start.
void ApplyGraphicsSettings();

template <const auto& setting>
class GraphicsSettingsWidget : public BaseSettingsWidget {
public:
    float GetCurrentSetting() const override { return Shown(setting); }
    void ApplySetting(float value) override {
        Store(setting, value);
        ApplyGraphicsSettings();
    }
};

class MainQualitySettingsWidget final : public GraphicsSettingsWidget<SettingsAssistant::GraphicsQuality> {};
class ShadowsSettingsWidget final : public GraphicsSettingsWidget<SettingsAssistant::QualityShadows> {};
class AntialiasingSettingsWidget final : public GraphicsSettingsWidget<SettingsAssistant::QualityAntialiasing> {};
class LODBiasSettingsWidget final : public GraphicsSettingsWidget<SettingsAssistant::QualityLODBias> {};
class DrawDistanceSettingsWidget final : public GraphicsSettingsWidget<SettingsAssistant::CamFarDistanse> {};
class FPSLimiterSettingsWidget final : public GraphicsSettingsWidget<SettingsAssistant::FpsLimiter> {};
class VsyncSettingsWidget final : public GraphicsSettingsWidget<SettingsAssistant::QualityVSync> {};

/// These three log each change, with the row's name.
class TextureQualitySettingsWidget final : public GraphicsSettingsWidget<SettingsAssistant::QualityTextures> {
public:
    void ApplySetting(float value) override;
};

class RealtimeReflectionsSettingsWidget final
    : public GraphicsSettingsWidget<SettingsAssistant::QualityRealtimeReflections> {
public:
    void ApplySetting(float value) override;
};

class UpscaleRsolutionSettingsWidget final : public GraphicsSettingsWidget<SettingsAssistant::UpscaleSettings> {
public:
    void ApplySetting(float value) override;

private:
    void OnEnable() override;
};

/// A switch of the settings. It takes up the stored value each time it becomes active; when that differs from what
/// the switch shows, the switch flips and so stores the same value again and applies it.
class BaseToggleWidgetSetting : public Component {
public:
    virtual bool GetToggleValue() const = 0;
    virtual void SetToggleValue(bool on) = 0;
    virtual void OnToggleValueChanged(bool on);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChangeToggle(bool on);

    Ref<engine::Toggle> toggle;
};

template <const Setting<bool>& setting>
class GraphicsToggleWidget : public BaseToggleWidgetSetting {
public:
    bool GetToggleValue() const override { return setting.Get(); }
    void SetToggleValue(bool on) override { setting.Set(on); }
};

class ToggleWidgetBloom final : public GraphicsToggleWidget<SettingsAssistant::isEnabledBloom> {};
class ToggleWidgetDepthOfField final : public GraphicsToggleWidget<SettingsAssistant::isEnabledDepthOfField> {};
class ToggleWidgetColorCorrection final : public GraphicsToggleWidget<SettingsAssistant::isEnabledColorCorrection> {};
class ToggleWidgetFPS final : public GraphicsToggleWidget<SettingsAssistant::isShowingFPS> {};

namespace kit {

/// The row of such a widget, with its text and its named values.
template <class Widget>
Element SettingRow(std::string text, std::vector<SelectorOption> options) {
    return OptionRow(std::move(text)).With<Widget>([options = std::move(options)](Widget& widget) {
        widget.options = options;
        widget.horizontalSelectorWidget = widget.GetNode().template GetComponent<OptionsHorizontalSelectorWidget>();
    });
}
template <class Widget>
Element SettingToggle(std::string text) {
    return Toggle(std::move(text)).With<Widget>();
}

} // namespace kit

} // namespace game
