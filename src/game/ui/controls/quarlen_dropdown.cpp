/*
 * Lays options with values and pictures over a plain engine dropdown, which knows only texts and
 * indices. The link between them is the index: Fill numbers the options and hands their texts over
 * in the same order, and the control's events bring an index back, by which the option is found. A
 * player's pick and a call from code both pass through SelectByIndex, which differs only in
 * whether it raises onSelected. Opening and closing are followed through the control's own event,
 * which registers the dropdown for the back key.
 */
#include "game/ui/controls/quarlen_dropdown.h"

#include "engine/base/log.h"
#include "engine/ui/events/focus.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

UiImage& PrependPicture(Node& row, Sprite sprite) {
    Node& picture = kit::Picture(std::move(sprite)).Size(theme::size::icon).AddTo(row);
    // Moves the picture to the front, before the text that the row already holds.
    picture.SetSiblingIndex(0);
    return kit::PartOf<UiImage>(picture);
}

} // namespace

void QuarlenDropdownItemViewBase::Init(QuarlenDropdown& owner, std::shared_ptr<const IDropdownOption> shown) {
    dropdown = owner;
    option = std::move(shown);
    index = option->index;
}

void QuarlenDropdownItemViewImg::Init(QuarlenDropdown& owner, std::shared_ptr<const IDropdownOption> shown) {
    QuarlenDropdownItemViewBase::Init(owner, std::move(shown));
    image = PrependPicture(GetNode(), option->sprite);
    image->preserveAspect = true;
}

// The control must be set before this runs. A pick made in the control is passed on with
// notification, unlike the silent selection that Fill makes.
void QuarlenDropdown::Awake() {
    control->onChosen.SubscribePermanently(Bind(this, [this](int index) { SelectByIndex(index, true); }));
    control->onOpenChanged.SubscribePermanently(Bind(this, &QuarlenDropdown::OnOpenChanged));
    control->onItemBuilt.SubscribePermanently(Bind(this, &QuarlenDropdown::OnItemBuilt));
}

void QuarlenDropdown::Fill(Options newOptions, bool selectFirst) {
    // The options are in place before the control gets its texts, because OnItemBuilt looks an
    // item's option up here by index.
    options = std::move(newOptions);
    std::vector<std::string> texts;
    for (const auto& option : options) {
        option->index = static_cast<int>(texts.size());
        texts.push_back(option->text);
    }
    control->SetOptions(std::move(texts));
    // With an empty list this does nothing, as index 0 is then out of range.
    if (selectFirst)
        SelectFirst();
}

void QuarlenDropdown::SelectItemByValue(int value, bool withNotify) {
    // If several options share a value, the first of them is chosen.
    const auto found = std::ranges::find(options, value, &IDropdownOption::value);
    if (found == options.end())
        LogInfo("DROPDOWN ITEM NOT FOUND BY VALUE : {}", value);
    else
        SelectByIndex((*found)->index, withNotify);
}

void QuarlenDropdown::SelectByIndex(int index, bool withNotify) {
    if (index < 0 || index >= Count())
        return;
    const auto option = options[index]; // a listener may refill the list
    // Silent, so that the control doesn't report the change back as another pick. The list is also
    // closed before onSelected is raised, so listeners find it shut.
    control->SetValueSilently(index);
    UpdateCurrentOptionView(*option);
    HideDropdown();
    if (withNotify)
        onSelected.Raise(*option);
}

void QuarlenDropdown::UpdateCurrentOptionView(const IDropdownOption& option) {
    if (option.sprite) {
        selectedItemImage->sprite = option.sprite;
        selectedItemImage->GetNode().SetActive(true);
    }
}

int QuarlenDropdown::CurrentIndex() const {
    return control->Value();
}

void QuarlenDropdown::ShowDropdown() {
    control->Open();
}

void QuarlenDropdown::HideDropdown(bool forceHide) {
    // Read before closing, since closing can move the selection. With forceHide it is given back
    // afterwards, but only if that node is still active, which rules out a line of the list that
    // has just gone.
    const Ref<Node> selected = Focus::Get().Selected();
    control->Close();
    if (forceHide && selected && selected->IsActiveInHierarchy())
        Focus::Get().Select(selected);
}

void QuarlenDropdown::ShowHideDropdown() {
    if (IsFocused())
        HideDropdown();
    else
        ShowDropdown();
}

bool QuarlenDropdown::IsFocused() const {
    return control->IsOpen();
}

void QuarlenDropdown::BackButtonAction(bool forceClose) {
    LogInfo(" Focused item  close : {}", GetNode().name);
    HideDropdown(forceClose);
}

// Hangs on the control's event and not on ShowDropdown and HideDropdown, so an opening or closing
// that the control makes by itself is handled too.
void QuarlenDropdown::OnOpenChanged(bool open) {
    if (open) {
        ReorderNavigation();
        UI().SetFocusedUIItem(*this);
    } else {
        UI().RemoveFocusedUIItem(*this);
    }
}

// Up and down go by the order of the options, whatever their places on the screen; nothing lies beyond the first or
// the last, so the selection stays in the list.
void QuarlenDropdown::ReorderNavigation() {
    std::vector<Ref<engine::Button>> items;
    for (const Ref<QuarlenDropdownItemViewBase>& view :
         control->items->GetComponentsInChildren<QuarlenDropdownItemViewBase>())
        items.push_back(view->GetNode().GetComponent<engine::Button>());
    // With three items, the first has no Up and leads Down to the second, the second leads to both
    // neighbours, and the third has no Down. Explicit mode keeps these links from being replaced
    // by ones found from the layout.
    for (size_t i = 0; i < items.size(); ++i) {
        Navigation& links = items[i]->navigation;
        links.mode = Navigation::Mode::Explicit;
        links[Direction::Up] = i > 0 ? Ref<Selectable>(items[i - 1]) : nullptr;
        links[Direction::Down] = i + 1 < items.size() ? Ref<Selectable>(items[i + 1]) : nullptr;
        links[Direction::Left] = links[Direction::Right] = nullptr;
    }
}

void QuarlenDropdown::OnItemBuilt(engine::Button& item, int index) {
    const auto& option = options[index];
    // Only an option with a picture gets the view that adds one, so lines without a picture have
    // no empty space before their text.
    if (option->sprite)
        item.GetNode().AddComponent<QuarlenDropdownItemViewImg>().Init(*this, option);
    else
        item.GetNode().AddComponent<QuarlenDropdownItemViewBase>().Init(*this, option);
}

kit::Element kit::OptionDropdown() {
    return Dropdown().With<QuarlenDropdown>([](QuarlenDropdown& dropdown) {
        dropdown.control = dropdown.GetNode().GetComponent<engine::Dropdown>();
        dropdown.selectedItemImage = PrependPicture(dropdown.GetNode(), {});
        // The picture stays hidden until an option that has one is selected.
        dropdown.selectedItemImage->GetNode().SetActive(false);
    });
}

} // namespace game
