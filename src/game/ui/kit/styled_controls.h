#pragma once

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/prelude.h"
#include "game/ui/theme/interface_sounds.h"
#include "game/ui/theme/presets.h"
#include "game/ui/theme/theme.h"

/// What gives the kit's controls their presets: the tints and frame of their emphasis, and what they do as they gain
/// and lose the selection. Each stands beside the engine's control and applies its preset whenever it is enabled, so
/// code that restyles a control gives it another preset rather than touching its tints.
///
/// Sounds and movements on gaining the selection are for a player who moves it by key or gamepad: a press of the
/// pointer selects too, and is heard by its click alone.
namespace game::kit {

/// How a text of a control shows that the control has the selection.
struct UITextPresset {
    Color colorHilight;
};

/// A text that lights up while its control has the selection, and then goes back to its own colour, whatever that
/// has become meanwhile.
class TextCustom final : public Component {
public:
    void Hilight();
    void Unhilight();

    std::shared_ptr<const UITextPresset> presset;
    Ref<UiText> text; ///< the one on its node, when not given

private:
    void OnEnable() override;

    std::optional<Color> ownColor;
};

/// What the styled controls share: the frame around a control while the player sees its selection. The frame is a
/// picture of its own over the control, made the first time it is needed.
class StyledControl : public Component, public SelectionHandler, public theme::OwnSelectionSound {
public:
    /// Nothing without a frame in the preset.
    void EnableSelector();
    void DisableSelector();

protected:
    void SetSelector(const Selectable::FocusFrame& frame);
    void OnSelect() override { selected = true; }
    void OnDeselect() override;

private:
    void LateUpdate() override;
    void CreateSelectorImage(const Sprite& sprite);

    Selectable::FocusFrame selector;
    Ref<UiImage> selectorImage;
    bool selected = false;
};

class ButtonCustom final : public StyledControl {
public:
    void ApplyPresset();
    /// From now on its selection is heard: a selection soon after it first appeared was the screen's.
    void UnblockSound() { firstSecondSoundBlocked = false; }
    /// Takes in the texts below it that light up; logs an error when there are none.
    void GetCustomText();
    void SelectText();
    void DeselectText();

    std::shared_ptr<const UIButtonPresset> buttonPresset;
    Ref<UiImage> mainImg;
    std::vector<Ref<TextCustom>> textCustomList;

private:
    void OnEnable() override;
    void OnSelect() override;
    void OnDeselect() override;
    Task<> UnblockSoundSoon();

    bool firstSecondSoundBlocked = true;
    bool unblocking = false;
    bool moved = false; ///< by the select animations, which the deselect ones then undo
};

class ToggleCustom final : public StyledControl {
public:
    void ApplyPresset();

    std::shared_ptr<const UITogglePresset> presset;
    Ref<UiImage> checkmarkImage;
    Ref<UiImage> backgroundImage;

private:
    void OnEnable() override;
    void OnSelect() override;
    void OnDeselect() override;

    double firstEnabledAt = -1;
    bool moved = false;
};

class SliderCustom final : public StyledControl {
public:
    void ApplyPresset();
    /// Only when there are both.
    static void SetImageAndColor(Ref<UiImage> image, const std::optional<UISliderPresset::Shape>& sprite, Color color);

    std::shared_ptr<const UISliderPresset> presset;
    Ref<UiImage> backgroundFillImage;
    Ref<UiImage> fillImage;
    Ref<UiImage> handleImage;
    Ref<UiImage> sliderPanelImage;

private:
    void OnEnable() override { ApplyPresset(); }
    void OnSelect() override;
    void OnDeselect() override;

    bool moved = false;
};

/// Clicks when the button on its node is pressed: for a button that has no sounds of its own, such as a key of the
/// on-screen keyboard.
class UIButtonClickSound final : public Component {
    void Awake() override;
};

/// The presets of the kit's controls, completed with the theme's tints for that emphasis and those corners. Presets
/// of one name, emphasis and corners are one.
std::shared_ptr<const UIButtonPresset> ButtonPresetFor(std::string_view name, theme::Emphasis emphasis,
                                                       float cornerRadius);
std::shared_ptr<const UITogglePresset> TogglePresetFor(std::string_view name, theme::Emphasis emphasis,
                                                       float cornerRadius);
std::shared_ptr<const UISliderPresset> SliderPresetFor(std::string_view name);
/// In the accent of the theme.
std::shared_ptr<const UITextPresset> AccentTextPreset();

} // namespace game::kit
