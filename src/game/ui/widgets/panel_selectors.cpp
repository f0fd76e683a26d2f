/*
 * Holds several ways to choose one of a few things. The panel selector closes its panels before it
 * opens the chosen one, and each panel keeps its own open flag and slides itself. The toggle panel
 * turns a row of toggles into a number and raises an event with it. The tabs make the buttons they
 * lack, and then show one page and hide the others.
 */
#include "game/ui/widgets/panel_selectors.h"

#include "engine/base/log.h"
#include "engine/scene/node_tweens.h"
#include "game/ui/kit/kit.h"

namespace game {

void PanelControl::Open() {
    isActive = true;
    OpenAnimation();
}

void PanelControl::TryClose() {
    // The flag is cleared as it is read, so closing a closed panel starts no slide.
    if (std::exchange(isActive, false))
        CloseAnimation();
}

void PanelControl::SlideTo(float height) const {
    constexpr float seconds = 0.5f;
    // A slide still under way would pull the panel towards its old goal while the new one runs.
    KillTweens(*panelTransform);
    TweenLocalPosition(*panelTransform, 1, height, seconds);
}

PanelControl& UIPanelsSelector::PanelWithId(int number) const {
    const auto found = std::ranges::find(panels, number, [](const Ref<PanelControl>& panel) { return panel->id; });
    if (found == panels.end())
        throw Error("{} has no panel {}", GetNode().Path(), number);
    return **found;
}

void UIPanelsSelector::OpenOrClose(int number) {
    if (PanelWithId(number).isActive)
        PanelWithId(number).TryClose();
    else
        EnablePanel(number);
}

void UIPanelsSelector::EnablePanel(int number) {
    // Looked up before anything closes, so an unknown id throws and leaves the open panel as it
    // was.
    PanelControl& chosen = PanelWithId(number);
    for (const Ref<PanelControl>& panel : panels)
        DisablePanel(panel->id);
    chosen.Open();
}

void UIPanelsSelector::DisablePanel(int number) {
    LogInfo("disable panel {}", number);
    PanelWithId(number).TryClose();
}

void TogglePanel::Awake() {
    UpdateData();
    for (const ToggleObject& entry : toggles) {
        // Only the toggle that goes on counts; the one that goes off in exchange would report a
        // stale value.
        entry.toggle->onValueChanged.Subscribe(Bind(this, [this, value = entry.value](bool on) {
            if (on)
                ValueChange(value);
        }));
    }
}

void TogglePanel::UpdateData() {
    settingNameText->SetText(settingName);
    for (const ToggleObject& entry : toggles) {
        entry.toggle->GetNode().SetActive(entry.isEnabled);
        entry.toggleParamNameText->SetText(entry.toggleParamName);
    }
}

void TogglePanel::ValueChange(int value) {
    LogInfo("val change  {}  {}", settingName, value);
    selectedNumber = value;
    onValueChanged.Raise(value);
    // Brings the toggle into line when the call comes from code. A value that no entry has is
    // still kept and raised.
    if (const auto entry = std::ranges::find(toggles, value, &ToggleObject::value); entry != toggles.end())
        entry->toggle->SetOn(true);
}

void ToggleWithTextAndIcon::Init(bool isOn, std::string labelText, Sprite sprite, Callback<bool> onChanged) {
    // Later calls change nothing, not even the text, and so the callback is not subscribed twice.
    if (std::exchange(isInitialized, true))
        return;
    if (iconImage) {
        // Tested before the move below, which may leave the sprite empty.
        iconImage->GetNode().SetActive(static_cast<bool>(sprite));
        iconImage->sprite = std::move(sprite);
    }
    if (label)
        label->SetText(std::move(labelText));
    toggle->onValueChanged.Subscribe(std::move(onChanged));
    toggle->SetOnSilently(isOn);
}

void TabButtonView::Layout(TabButtonView& view) {
    kit::Build(view,
               kit::Button("Tab").Small().With<UiGroup>().Into(view.button).Into(view.tabText).Into(view.canvasGroup));
}

void TabButtonView::Init(std::string tabName, Action onClick) {
    tabText->SetText(std::move(tabName));
    button->onClick.Subscribe(std::move(onClick));
}

void TabButtonView::Highlight() {
    canvasGroup->alpha = 1;
}

void TabButtonView::Unhighlight() {
    canvasGroup->alpha = 0.6f;
}

void TabsWidget::Awake() {
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i].button)
            tabs[i].button = buttonTemplate.Create(*buttonContainer);
        // The index is captured by value, so each button keeps the number of its own tab.
        tabs[i].button->Init(tabs[i].tabName, Bind(this, [this, i] { ShowPanel(i); }));
    }
    // Comes after the loop because ShowPanel uses the button of every tab.
    ShowPanel(0);
}

void TabsWidget::ShowPanel(size_t tab) {
    currentTab = tab;
    for (size_t i = 0; i < tabs.size(); ++i) {
        tabs[i].tabPanel->SetActive(i == tab);
        i == tab ? tabs[i].button->Highlight() : tabs[i].button->Unhighlight();
    }
}

} // namespace game
