/*
 * Dresses buttons, toggles and sliders from shared presets and plays their reactions to gaining
 * and losing the selection. On enabling, ApplyPresset copies the tints to the engine's control,
 * empties that control's own focus frame and passes the preset's frame to StyledControl, whose
 * LateUpdate shows or hides it. The overrides of OnSelect and OnDeselect call StyledControl's
 * first, since it keeps the flag that LateUpdate reads. Select animations follow if
 * SelectionShown, and moved remembers that there is something to undo. The functions at the end
 * make the presets and cache them, so one const preset can serve many controls.
 */
#include "game/ui/kit/styled_controls.h"

#include "engine/async/time.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/focus.h"
#include "game/ui/helpers/ui_helpers.h"

namespace game::kit {
namespace {

constexpr double quietAfterEnabling = 0.2; // seconds

/// Whether the player sees the selection, and so moves it by key or gamepad.
bool SelectionShown() {
    const Focus* focus = Focus::Find();
    return focus && focus->visible && focus->navigationEnabled;
}

bool JustEnabled(double firstEnabledAt) {
    return Time::UnscaledNow() - firstEnabledAt < quietAfterEnabling;
}

// A negative time means never enabled. Later enablings keep the first time, so hiding and showing
// a control does not start the quiet again.
void MarkFirstEnabling(double& firstEnabledAt) {
    if (firstEnabledAt < 0)
        firstEnabledAt = Time::UnscaledNow();
}

void LogMissing(std::string_view text, const Component& control) {
    LogError("{}{}", text, control.GetNode().name);
}

// The control's own frame is emptied because StyledControl draws one, and the two would show
// together.
void Dress(Selectable& selectable, const UIButtonPresset& presset) {
    selectable.colors = presset.colors;
    selectable.focusFrame = {};
}

void Play(const std::optional<UIAnimationsGroupPresset>& group, Ref<UiImage> image, bool select) {
    if (!group || !image)
        return;
    const Ref<Node> node = image->GetNode();
    select ? group->PlaySelectAnimation(node, image) : group->PlayDeselectAnimation(node, image);
}

// Takes the preset by value, so the theme's tints and frame go into a copy and the entry in
// UIPresets keeps its own.
template <class Presset>
std::shared_ptr<const Presset> Complete(Presset presset, theme::Emphasis emphasis, float cornerRadius) {
    presset.colors = theme::LookOf(emphasis).face;
    presset.selectorSprite = theme::FocusFrameFor(cornerRadius);
    return std::make_shared<const Presset>(std::move(presset));
}

template <class Presset>
std::shared_ptr<const Presset> Shared(std::string_view name, theme::Emphasis emphasis, float cornerRadius,
                                      const Presset& (UIPresets::*find)(std::string_view) const) {
    // A static in a template, so each preset type has a map of its own. Entries are not dropped,
    // and later changes to the theme do not reach presets already made. Radii are compared
    // exactly: 8 and 8.5 make two presets.
    static std::map<std::tuple<std::string, theme::Emphasis, float>, std::shared_ptr<const Presset>> made;
    // The brackets insert a null pointer for a new key, which the test below then fills in. The
    // reference stays valid because a map does not move its elements.
    auto& presset = made[{std::string(name), emphasis, cornerRadius}];
    if (!presset)
        presset = Complete((UIPresets::Get().*find)(name), emphasis, cornerRadius);
    return presset;
}

} // namespace

void TextCustom::OnEnable() {
    if (!text)
        text = GetNode().GetComponent<UiText>();
    if (!presset)
        LogMissing("ASSIGN PRESSET TO : ", *this);
}

void TextCustom::Hilight() {
    if (!text || !presset)
        return;
    // Kept from the first call: a second one before Unhilight would otherwise store the highlight
    // colour as the text's own.
    if (!ownColor)
        ownColor = text->color;
    text->color = presset->colorHilight;
}

void TextCustom::Unhilight() {
    if (text && ownColor)
        text->color = *std::exchange(ownColor, std::nullopt);
}

void StyledControl::SetSelector(const Selectable::FocusFrame& frame) {
    selector = frame;
    if (selectorImage) {
        selectorImage->sprite = selector.sprite;
        selectorImage->color = selector.color;
    }
}

void StyledControl::OnDeselect() {
    selected = false;
    DisableSelector();
}

// The pointer hides the selection without moving it, so whether the frame shows is asked each frame.
void StyledControl::LateUpdate() {
    // The flag stays set while the pointer hides the selection, so the frame comes back once the
    // selection is shown again.
    if (selected && SelectionShown())
        EnableSelector();
    else
        DisableSelector();
}

void StyledControl::EnableSelector() {
    if (!selector.sprite)
        return;
    if (!selectorImage)
        CreateSelectorImage(selector.sprite);
    selectorImage->GetNode().SetActive(true);
}

void StyledControl::DisableSelector() {
    if (selectorImage)
        selectorImage->GetNode().SetActive(false);
}

void StyledControl::CreateSelectorImage(const Sprite& sprite) {
    Node& frame = GetNode().AddChild("Selector");
    selectorImage = frame.AddComponent<UiImage>();
    selectorImage->sprite = sprite;
    selectorImage->color = selector.color;
    UiRect& rect = UiRect::Of(frame);
    // Otherwise a control that lays out its children, such as a row, would give the frame a place
    // among them.
    rect.EditHints().ignoreLayout = true;
    StretchToParent(rect, selector.outset);
}

void ButtonCustom::GetCustomText() {
    // Hidden texts count too, so that they light up if shown later. Finding none leaves the
    // earlier list as it was. ButtonCustom does not call this itself, so whoever adds the texts
    // has to.
    const auto found = GetNode().GetComponentsInChildren<TextCustom>(Inactive::Include);
    if (found.empty())
        return LogError("Cant find custom text");
    textCustomList = found;
}

void ButtonCustom::SelectText() {
    for (const Ref<TextCustom>& text : textCustomList)
        if (text)
            text->Hilight();
}

void ButtonCustom::DeselectText() {
    for (const Ref<TextCustom>& text : textCustomList)
        if (text)
            text->Unhilight();
}

void ButtonCustom::OnEnable() {
    // Not a routine of its own: a button that is hidden at once must still be heard later.
    if (!std::exchange(unblocking, true))
        UnblockSoundSoon();
    ApplyPresset();
}

Task<> ButtonCustom::UnblockSoundSoon() {
    co_await DelayUnscaled(quietAfterEnabling);
    UnblockSound();
}

// Assigning buttonPresset changes nothing by itself: an enabled button shows the new one after
// this is called or at its next enabling. Without a preset the engine's button keeps its own tints
// and frame.
void ButtonCustom::ApplyPresset() {
    const Ref<Selectable> button = GetNode().GetComponent<Selectable>();
    if (!button)
        return;
    if (!buttonPresset)
        return LogMissing("ASSIGN PRESSET TO : ", *this);
    Dress(*button, *buttonPresset);
    SetSelector(buttonPresset->selectorSprite);
    mainImg = button->targetGraphic.As<UiImage>();
}

void ButtonCustom::OnSelect() {
    StyledControl::OnSelect();
    if (!buttonPresset || !SelectionShown())
        return;
    // Reached only if the selection is shown, so a button selected by the pointer has nothing to
    // undo later.
    moved = true;
    buttonPresset->PlaySelectAnimations(GetNode(), mainImg);
    buttonPresset->PlaySelectSound(firstSecondSoundBlocked);
    SelectText();
}

void ButtonCustom::OnDeselect() {
    StyledControl::OnDeselect();
    if (!buttonPresset)
        return;
    // The animations are undone even if the selection is hidden by now, but the sound depends on
    // the present state: selected by gamepad and left by pointer, the button moves back silently.
    if (std::exchange(moved, false)) {
        buttonPresset->PlayDeselectAnimations(GetNode(), mainImg);
        DeselectText();
    }
    if (SelectionShown())
        buttonPresset->PlayDeselectSound();
}

void ToggleCustom::OnEnable() {
    // With the time still at -1, a selection at 0.1 would count as 1.1 seconds after enabling, and
    // so would not be taken as just enabled.
    MarkFirstEnabling(firstEnabledAt);
    ApplyPresset();
}

void ToggleCustom::ApplyPresset() {
    const Ref<engine::Toggle> toggle = GetNode().GetComponent<engine::Toggle>();
    if (!toggle)
        return;
    if (!presset)
        return LogMissing("ASSIGN PRESSET TO : ", *this);
    Dress(*toggle, *presset);
    SetSelector(presset->selectorSprite);
}

// The two groups move the mark and its background, each on its own node.
void ToggleCustom::OnSelect() {
    StyledControl::OnSelect();
    if (!presset || !SelectionShown())
        return;
    moved = true;
    Play(presset->groupAnimationsBackground, backgroundImage, true);
    Play(presset->groupAnimationsCheckmark, checkmarkImage, true);
    presset->PlaySelectSound(JustEnabled(firstEnabledAt));
}

void ToggleCustom::OnDeselect() {
    StyledControl::OnDeselect();
    if (!presset)
        return;
    if (std::exchange(moved, false)) {
        Play(presset->groupAnimationsBackground, backgroundImage, false);
        Play(presset->groupAnimationsCheckmark, checkmarkImage, false);
    }
    if (SelectionShown())
        presset->PlayDeselectSound();
}

void SliderCustom::ApplyPresset() {
    const Ref<engine::Slider> slider = GetNode().GetComponent<engine::Slider>();
    if (!slider)
        return;
    if (!presset)
        return LogMissing("YOU NEED TO ASSIGN PRESSET TO : ", *this);
    slider->colors = presset->animateColors;
    slider->focusFrame = {};
    SetSelector(presset->selectorSprite);
    // An image given beforehand wins; otherwise the fill and handle come from the engine's slider.
    // The background and panel have no such source, and are skipped below when not given.
    if (!fillImage && slider->fill)
        fillImage = slider->fill->GetNode().GetComponent<UiImage>();
    if (!handleImage && slider->handle)
        handleImage = slider->handle->GetNode().GetComponent<UiImage>();
    SetImageAndColor(fillImage, presset->fillSprite, presset->fillColor);
    SetImageAndColor(backgroundFillImage, presset->backgroundSprite, presset->backgroundColor);
    SetImageAndColor(handleImage, presset->handleSprite, presset->handleColor);
    SetImageAndColor(sliderPanelImage, presset->sliderPanelSprite, presset->sliderPanelColor);
}

void SliderCustom::SetImageAndColor(Ref<UiImage> image, const std::optional<UISliderPresset::Shape>& sprite,
                                    Color color) {
    // The colour goes with the shape: if the preset has no sprite for this part, the image keeps
    // its own colour as well.
    if (!image || !sprite)
        return;
    image->sprite = sprite->ToSprite();
    image->color = color;
}

// Unlike a button or a toggle it plays no selection sound, so it keeps no time of its first
// enabling.
void SliderCustom::OnSelect() {
    StyledControl::OnSelect();
    if (!presset || !SelectionShown())
        return;
    moved = true;
    Play(presset->groupAnimationsSliderPanel, sliderPanelImage, true);
    Play(presset->groupAnimationsHandle, handleImage, true);
}

void SliderCustom::OnDeselect() {
    StyledControl::OnDeselect();
    if (!presset || !std::exchange(moved, false))
        return;
    Play(presset->groupAnimationsSliderPanel, sliderPanelImage, false);
    Play(presset->groupAnimationsHandle, handleImage, false);
}

void UIButtonClickSound::Awake() {
    if (const Ref<engine::Button> button = GetNode().GetComponent<engine::Button>())
        button->onClick.Subscribe(Bind(this, [] { theme::Play(theme::Sound::Click); }));
}

std::shared_ptr<const UIButtonPresset> ButtonPresetFor(std::string_view name, theme::Emphasis emphasis,
                                                       float cornerRadius) {
    return Shared(name, emphasis, cornerRadius, &UIPresets::Button);
}

std::shared_ptr<const UITogglePresset> TogglePresetFor(std::string_view name, theme::Emphasis emphasis,
                                                       float cornerRadius) {
    return Shared(name, emphasis, cornerRadius, &UIPresets::Toggle);
}

std::shared_ptr<const UITextPresset> AccentTextPreset() {
    static const auto presset = std::make_shared<const UITextPresset>(UITextPresset{theme::color::accent});
    return presset;
}

// The name alone is the key, since the emphasis and corners are fixed here. With std::less<> the
// search takes the string_view as it is, and a string is made only for a new entry.
std::shared_ptr<const UISliderPresset> SliderPresetFor(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const UISliderPresset>, std::less<>> made;
    const auto found = made.find(name);
    if (found != made.end())
        return found->second;
    UISliderPresset presset = UIPresets::Get().Slider(name);
    presset.animateColors = theme::LookOf(theme::Emphasis::Quiet).face;
    presset.selectorSprite = theme::FocusFrameFor(theme::radius::control);
    presset.fillColor = theme::color::accent;
    presset.handleColor = theme::color::text;
    presset.backgroundColor = theme::color::track;
    presset.sliderPanelColor = colors::white;
    return made[std::string(name)] = std::make_shared<const UISliderPresset>(std::move(presset));
}

} // namespace game::kit
