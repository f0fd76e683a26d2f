#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ui/kit/item_template.h"

namespace game {

/// A screen that needs more derives its own.
struct BaseScrollItemData {
    explicit BaseScrollItemData(std::string title = "", Sprite sprite = {})
        : title(std::move(title)), sprite(std::move(sprite)) {}
    virtual ~BaseScrollItemData() = default;

    std::string title;
    Sprite sprite;
    int dataIndex = 0; ///< its place, set when the panel is filled
};

class BaseScrollItemView : public Component, public SelectionHandler, public SubmitHandler {
public:
    using Listener = Callback<BaseScrollItemView&>;

    void SetData(Listener onSelect, Listener onSubmit, std::shared_ptr<BaseScrollItemData> record);
    void Select() { onSelectAction(*this); }
    void Submit() { onSubmitAction(*this); }

    Ref<UiText> titleText;
    Ref<UiImage> icon;
    std::shared_ptr<BaseScrollItemData> data;

protected:
    void OnSelect() override { Select(); }
    void OnSubmit() override { Submit(); }

private:
    Listener onSelectAction;
    Listener onSubmitAction;
};

/// A list with one view for each record, which tells by position what is selected and submitted.
class BaseScrollPanel : public Component {
public:
    void SetDataAndRefresh(std::vector<std::shared_ptr<BaseScrollItemData>> records);

    Ref<Node> content;
    ItemTemplate<BaseScrollItemView> templateItem;
    std::vector<Ref<BaseScrollItemView>> spawnedItems;
    Event<int> onSelectEvent;
    Event<int> onSubmitEvent;

protected:
    virtual void SetSelected(UiRect& /*rect*/) {}
    virtual void OnSubmit(int /*index*/) {}

private:
    void SpawnItemView(std::shared_ptr<BaseScrollItemData> record);
    void OnItemSelected(BaseScrollItemView& view);
    void OnItemSubmitted(BaseScrollItemView& view);
};

/// A row that carries anything, and hands it over when it is pressed.
class UniversalScrollItem final : public Component, public ClickHandler, public SubmitHandler {
public:
    /// A button with a picture and a label, for an `ItemTemplate`.
    static void Layout(UniversalScrollItem& item);

    template <class T>
    void SetData(std::string labelText, T data, std::type_identity_t<Callback<const T&>> onClicked,
                 Sprite sprite = {}) {
        Show(std::move(labelText), std::move(sprite));
        onItemClicked = std::bind_front(onClicked.Weak(), std::move(data));
    }

    Ref<UiText> label;
    Ref<UiImage> image;

private:
    void Show(std::string labelText, Sprite sprite);
    void OnPointerClick(const PointerEvent&) override { Press("onclick "); }
    void OnSubmit() override { Press("OnSubmit "); }
    void Press(std::string_view how);

    Action onItemClicked;
};

/// Links the controls below its node up and down by their height on the screen.
class UINavigationFromUpToDown final : public Component {
public:
    void ResetNavigation();
};

} // namespace game
