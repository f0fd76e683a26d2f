#pragma once

#include "engine/ui/graphics/sprite.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/kit/item_template.h"

namespace game {

/// A panel that slides up and down between its open and closed places.
class PanelControl final : public Component {
public:
    void Open();
    void TryClose();
    // These only move it.
    void OpenAnimation() const { SlideTo(openPosition); }
    void CloseAnimation() const { SlideTo(closePosition); }

    int id = 0;
    bool isActive = false;
    Ref<Node> panelTransform;
    float closePosition = 0; ///< its local y
    float openPosition = 0;

private:
    void SlideTo(float height) const;
};

/// Keeps at most one of its panels open. An id that none has is an error.
class UIPanelsSelector final : public Component {
public:
    void OpenOrClose(int number);
    void ChangePanelState(int number) { OpenOrClose(number); }
    void EnablePanel(int number);
    void DisablePanel(int number);

    std::vector<Ref<PanelControl>> panels;

private:
    PanelControl& PanelWithId(int number) const;
};

struct ToggleObject {
    std::string toggleParamName;
    int value = 0;
    Ref<Toggle> toggle;
    Ref<UiText> toggleParamNameText;
    bool isEnabled = true; ///< whether it is offered
};

/// A titled row of toggles, of one group, that stands for a number.
class TogglePanel final : public Component {
public:
    void ValueChange(int value);
    /// Shows the title and the entries anew.
    void UpdateData();

    std::string settingName;
    Ref<UiText> settingNameText;
    std::vector<ToggleObject> toggles;
    int selectedNumber = 0;
    Event<int> onValueChanged;

private:
    void Awake() override;
};

/// A toggle whose text and picture are given once, by code.
class ToggleWithTextAndIcon final : public Component {
public:
    void Init(bool isOn, std::string labelText, Sprite sprite, Callback<bool> onChanged);

    Ref<UiImage> iconImage;
    Ref<UiText> label;
    Ref<Toggle> toggle;

private:
    bool isInitialized = false;
};

class TabButtonView final : public Component {
public:
    static void Layout(TabButtonView& view);

    void Init(std::string tabName, Action onClick);
    void Highlight();
    void Unhighlight();

    Ref<Button> button;
    Ref<UiText> tabText;
    Ref<UiGroup> canvasGroup;
};

struct TabItem {
    std::string tabName;
    Ref<Node> tabPanel;
    Ref<TabButtonView> button; ///< made for it, unless given
};

/// Tabs whose buttons and pages may lie anywhere on a screen. For a bar over its pages there is `kit::Tabs`.
class TabsWidget final : public Component {
public:
    void ShowPanel(size_t tab);

    std::vector<TabItem> tabs;
    ItemTemplate<TabButtonView> buttonTemplate = &TabButtonView::Layout;
    Ref<Node> buttonContainer;
    size_t currentTab = 0;

private:
    void Awake() override;
};

} // namespace game
