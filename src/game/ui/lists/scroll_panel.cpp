/*
 * Fills lists with rows and passes on what the player does with them. A panel numbers its records
 * in order and spawns a view for each; the view calls back into the panel, which reads the index
 * from the view's record, raises the event and then calls its virtual hook. Apart from that there
 * is a row that carries its own action, and a component that links controls by height.
 */
#include "game/ui/lists/scroll_panel.h"

#include "engine/base/log.h"
#include "game/ui/kit/kit.h"

namespace game {

void BaseScrollItemView::SetData(Listener onSelect, Listener onSubmit, std::shared_ptr<BaseScrollItemData> record) {
    onSelectAction = onSelect.Weak();
    onSubmitAction = onSubmit.Weak();
    data = std::move(record);
    titleText->SetText(data->title);
    // Without a sprite the icon keeps the picture that the template gave it.
    if (data->sprite)
        icon->sprite = data->sprite;
}

void BaseScrollPanel::SetDataAndRefresh(std::vector<std::shared_ptr<BaseScrollItemData>> records) {
    // This removes every child of the content, not just spawned views. The list is cleared with
    // it, so that numbering restarts at 0.
    content->DestroyChildren();
    spawnedItems.clear();
    for (std::shared_ptr<BaseScrollItemData>& record : records)
        SpawnItemView(std::move(record));
}

void BaseScrollPanel::SpawnItemView(std::shared_ptr<BaseScrollItemData> record) {
    // The view is not in the list yet, so the size is its index: the third record gets 2. The
    // number is written into the caller's shared record.
    record->dataIndex = static_cast<int>(spawnedItems.size());
    BaseScrollItemView& view = templateItem.Create(*content);
    view.GetNode().name = fmt::format("{0} : {1}", record->dataIndex, record->title);
    view.SetData(Bind(this, &BaseScrollPanel::OnItemSelected), Bind(this, &BaseScrollPanel::OnItemSubmitted),
                 std::move(record));
    spawnedItems.emplace_back(view);
}

void BaseScrollPanel::OnItemSelected(BaseScrollItemView& view) {
    onSelectEvent.Raise(view.data->dataIndex);
    SetSelected(UiRect::Of(view));
}

void BaseScrollPanel::OnItemSubmitted(BaseScrollItemView& view) {
    const int index = view.data->dataIndex;
    LogInfo("ON submit{}   {}", index, view.GetNode().name);
    onSubmitEvent.Raise(index);
    OnSubmit(index);
}

void UniversalScrollItem::Layout(UniversalScrollItem& item) {
    using namespace kit;
    Build(item, Clickable(Row({Picture().Size(size::icon).Into(item.image), Label().Grow().Into(item.label)})
                              .Padding(space::loose, space::normal)));
}

void UniversalScrollItem::Show(std::string labelText, Sprite sprite) {
    // The sprite is tested before the next line moves it away. A row without one hides its
    // picture.
    image->GetNode().SetActive(static_cast<bool>(sprite));
    image->sprite = std::move(sprite);
    label->SetText(std::move(labelText));
}

void UniversalScrollItem::Press(std::string_view how) {
    LogInfo("{}", how);
    Guarded(Action(onItemClicked));
}

void UINavigationFromUpToDown::ResetNavigation() {
    std::vector<Ref<Selectable>> controls = GetNode().GetComponentsInChildren<Selectable>();
    // Sorted from the lowest to the highest, so the next index is the control above. With heights
    // 10, 50 and 90, the middle one leads up to 90 and down to 10, and the ends lead nowhere. Call
    // it again when controls are added or moved.
    std::ranges::stable_sort(controls, {}, [](const Ref<Selectable>& each) { return each->GetNode().Position().y; });
    for (size_t i = 0; i < controls.size(); ++i) {
        controls[i]->navigation[Direction::Up] = i + 1 < controls.size() ? controls[i + 1] : nullptr;
        controls[i]->navigation[Direction::Down] = i > 0 ? controls[i - 1] : nullptr;
    }
}

} // namespace game
