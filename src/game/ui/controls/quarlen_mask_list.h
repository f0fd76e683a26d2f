#pragma once

#include "engine/ui/ui_group.h"
#include "game/ui/controls/quarlen_dropdown.h"
#include "game/ui/lists/ui_items_pool.h"

namespace game {

/// Any combination of 32 bits.
using Flags = uint32_t;

struct QuarlenMaskOption : QuarlenDropdownOption {
    QuarlenMaskOption(std::string text, Flags flag, int value = 0)
        : QuarlenDropdownOption(std::move(text), value), flag(flag) {}

    Flags flag; ///< the bits that it stands for
};

class QuarlenMaskItemViewBase final : public Component {
public:
    void Submit(bool ticked);

    Ref<engine::Toggle> selector;
    Ref<UiText> label;
    int index = 0;
};

/// A list in which any number of options can be ticked; together their bits are its value.
class QuarlenMaskList final : public Component {
public:
    /// What is ticked stays so. `selectFirst` adds the first option, and announces it.
    void Init(std::vector<QuarlenMaskOption> newOptions, bool selectFirst);

    Flags SelectedFlags() const { return selectedFlags; }
    void SetSelectedFlags(Flags flags, bool withNotify);
    /// These add an option's bits. An index or a value that no option has changes nothing.
    void SelectByIndex(int index, bool withNotify);
    void SelectItemByValue(int value, bool withNotify);
    void SelectFirst() { SelectByIndex(0, true); }
    void Unselect(int index, bool withNotify) { SetSelectedFlags(selectedFlags & ~options.at(index).flag, withNotify); }

    void ShowDropdown() { SetShowed(true); }
    void HideDropdown() { SetShowed(false); }
    void ShowHideDropdown() { SetShowed(!content->IsActive()); }

    Ref<Node> content;
    Ref<Node> openIcon;
    Ref<Node> closeIcon;
    Event<Flags> onChanged;

private:
    void SetShowed(bool showed);
    void CheckUnchekFlagsItems();

    std::vector<QuarlenMaskOption> options;
    std::optional<UIItemsPool<QuarlenMaskItemViewBase>> spawnedItemViews;
    Flags selectedFlags = 0;
};

namespace kit {
Element MaskList(std::string text);
}

} // namespace game
