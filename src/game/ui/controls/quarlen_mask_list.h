#pragma once

#include "engine/ui/ui_group.h"
#include "game/ui/controls/quarlen_dropdown.h"
#include "game/ui/lists/ui_items_pool.h"

namespace game {

/// Any combination of 32 bits; none is 0.
enum class Flags : uint32_t {
    Value0 = 1u << 0,
    Value1 = 1u << 1,
    Value2 = 1u << 2,
    Value3 = 1u << 3,
    Value4 = 1u << 4,
    Value5 = 1u << 5,
    Value6 = 1u << 6,
    Value7 = 1u << 7,
    Value8 = 1u << 8,
    Value9 = 1u << 9,
    Value10 = 1u << 10,
    Value11 = 1u << 11,
    Value12 = 1u << 12,
    Value13 = 1u << 13,
    Value14 = 1u << 14,
    Value15 = 1u << 15,
    Value16 = 1u << 16,
    Value17 = 1u << 17,
    Value18 = 1u << 18,
    Value19 = 1u << 19,
    Value20 = 1u << 20,
    Value21 = 1u << 21,
    Value22 = 1u << 22,
    Value23 = 1u << 23,
    Value24 = 1u << 24,
    Value25 = 1u << 25,
    Value26 = 1u << 26,
    Value27 = 1u << 27,
    Value28 = 1u << 28,
    Value29 = 1u << 29,
    Value30 = 1u << 30,
    Value31 = 1u << 31,
};

constexpr Flags operator|(Flags a, Flags b) {
    return static_cast<Flags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr Flags operator&(Flags a, Flags b) {
    return static_cast<Flags>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr Flags operator~(Flags a) {
    return static_cast<Flags>(~static_cast<uint32_t>(a));
}
/// Whether any of the bits of `b` is among those of `a`.
constexpr bool Overlap(Flags a, Flags b) {
    return (a & b) != Flags{};
}

/// A line of a mask list: the bits that it stands for.
struct IMaskOption : IDropdownOption {
    Flags flag{};
};

struct QuarlenMaskOption : IMaskOption {
    QuarlenMaskOption(std::string text, Flags bits, int value = 0) {
        this->text = std::move(text);
        this->value = value;
        flag = bits;
    }
};

class QuarlenMaskItemViewBase final : public Component {
public:
    void Submit(bool ticked);
    /// Shows the tick, and tells nobody.
    void Selected();
    void Deselected();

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
    /// One view for each option, in their order; what is ticked stays so.
    void SpawnDropdownItems(std::vector<QuarlenMaskOption> newOptions);
    void CheckUnchekFlagsItems();

    std::vector<QuarlenMaskOption> options;
    std::optional<UIItemsPool<QuarlenMaskItemViewBase>> spawnedItemViews;
    Flags selectedFlags{};
};

namespace kit {
Element MaskList(std::string text);
}

} // namespace game
