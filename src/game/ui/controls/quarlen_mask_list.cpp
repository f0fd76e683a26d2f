/*
 * Shows a set of flags as a list of checkboxes that folds open under a header. selectedFlags holds
 * the state, and the ticks are only drawn from it: a press goes from the item's Submit to the
 * list, which changes the flags, sets all the ticks again and raises onChanged if asked. Options
 * and views are paired by index, so the views have to be spawned before any flags are shown.
 */
#include "game/ui/controls/quarlen_mask_list.h"

#include "engine/base/log.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

void LayoutItem(QuarlenMaskItemViewBase& item) {
    kit::Build(item,
               kit::Checkbox("Option").Into(item.selector).Into(item.label).OnChange(&QuarlenMaskItemViewBase::Submit));
}

} // namespace

void QuarlenMaskItemViewBase::Submit(bool ticked) {
    LogInfo("OnPointerClick QuarlenDropdownItemView {}", index);
    // The item holds no link to its list and finds it through the node tree, so it must stay
    // beneath the list's node.
    QuarlenMaskList& list = kit::OwnerOf<QuarlenMaskList>(GetNode());
    if (ticked)
        list.SelectByIndex(index, true);
    else
        list.Unselect(index, true);
}

void QuarlenMaskItemViewBase::Selected() {
    // Silent, because an announced change would call Submit and start the selection again.
    selector->SetOnSilently(true);
}

void QuarlenMaskItemViewBase::Deselected() {
    selector->SetOnSilently(false);
}

void QuarlenMaskList::Init(std::vector<QuarlenMaskOption> newOptions, bool selectFirst) {
    SpawnDropdownItems(std::move(newOptions));
    // Flags set before the refill are kept, and the new views get their ticks from them here.
    CheckUnchekFlagsItems();
    if (selectFirst)
        SelectFirst();
}

void QuarlenMaskList::SpawnDropdownItems(std::vector<QuarlenMaskOption> newOptions) {
    options = std::move(newOptions);
    // Made once, at the first fill, and used again by later ones; content must be set by then.
    if (!spawnedItemViews)
        spawnedItemViews.emplace(&LayoutItem, content);
    spawnedItemViews->InitItems(std::ssize(options), [&](int index, QuarlenMaskItemViewBase& view) {
        // Both need the index: the view passes its own to the list when pressed, and the option's
        // leads back to its view.
        view.index = options[index].index = index;
        view.label->SetText(options[index].text);
    });
}

void QuarlenMaskList::SetSelectedFlags(Flags flags, bool withNotify) {
    selectedFlags = flags;
    CheckUnchekFlagsItems();
    if (withNotify)
        onChanged.Raise(flags);
}

void QuarlenMaskList::SelectByIndex(int index, bool withNotify) {
    // Adds to what is chosen already: flags 0b001 with an option of 0b100 give 0b101. An index
    // outside the list changes nothing.
    if (index >= 0 && index < std::ssize(options))
        SetSelectedFlags(selectedFlags | options[index].flag, withNotify);
}

void QuarlenMaskList::SelectItemByValue(int value, bool withNotify) {
    // The first option with the value is taken if there are several.
    const auto found = std::ranges::find(options, value, &QuarlenMaskOption::value);
    if (found == options.end())
        LogInfo("DROPDOWN ITEM NOT FOUND BY VALUE : {}", value);
    else
        SelectByIndex(found->index, withNotify);
}

void QuarlenMaskList::CheckUnchekFlagsItems() {
    // Goes through all the options, not just the one pressed, so the ticks agree with the flags
    // however these were changed.
    for (const QuarlenMaskOption& option : options) {
        QuarlenMaskItemViewBase& view = *spawnedItemViews->Items()[option.index];
        Overlap(option.flag, selectedFlags) ? view.Selected() : view.Deselected();
    }
}

void QuarlenMaskList::SetShowed(bool showed) {
    content->SetActive(showed);
    openIcon->SetActive(!showed);
    closeIcon->SetActive(showed);
}

kit::Element kit::MaskList(std::string text) {
    const Element header = Row({Label(text).Grow(), Symbol(Icon::ExpandMore).Named("Open"),
                                Symbol(Icon::ExpandLess).Named("Close").Inactive()})
                               .Padding(space::loose, space::normal);
    return Column({Clickable(header).Named(text).OnClick(&QuarlenMaskList::ShowHideDropdown),
                   Card().Gap(space::none).Named("Options").Inactive()})
        .Gap(space::tight)
        .With<QuarlenMaskList>([](QuarlenMaskList& list) {
            // Found by name, so these names must match the ones given to the nodes above.
            list.content = list.GetNode().FindDescendant("Options");
            list.openIcon = list.GetNode().FindDescendant("Open");
            list.closeIcon = list.GetNode().FindDescendant("Close");
        });
}

} // namespace game
