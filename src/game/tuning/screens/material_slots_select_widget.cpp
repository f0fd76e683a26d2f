/*
 * Translates between a dropdown's option numbers and paint slots. Option 0 is the part's own
 * finish, stored as NONE, and the slots of PaintCarDialog follow in their order. Init must fill
 * the dropdown before a slot is selected in it.
 */
#include "game/tuning/screens/material_slots_select_widget.h"

#include "engine/ui/controls/dropdown.h"
#include "game/tuning/screens/paint_car_dialog.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

constexpr char ownFinish[] = "Own finish";

// Must run parallel to the names built in Init: both put one entry in front, so the third paint
// slot is option 3 in each.
std::vector<MaterialSlot> SlotsOffered() {
    std::vector<MaterialSlot> slots{MaterialSlot::NONE};
    for (const auto& [slot, name] : PaintCarDialog::Slots())
        slots.push_back(slot);
    return slots;
}

} // namespace

void UIMaterialSlotsSelectWidget::Layout(UIMaterialSlotsSelectWidget& widget) {
    using namespace kit;
    Build(widget, Field("Paint", Dropdown().Named("Paint").Into(widget.dropdown))
                      .OnChange(&UIMaterialSlotsSelectWidget::OnChosen));
}

void UIMaterialSlotsSelectWidget::Init(Callback<MaterialSlot> onChangeSlot) {
    onChange = std::move(onChangeSlot);
    std::vector<std::string> names{ownFinish};
    for (const auto& [slot, name] : PaintCarDialog::Slots())
        names.push_back(name);
    dropdown->SetOptions(std::move(names));
}

void UIMaterialSlotsSelectWidget::SelectWithoutNotify(MaterialSlot slot) {
    const auto slots = SlotsOffered();
    const auto found = std::ranges::find(slots, slot);
    // A slot that is not offered falls back to option 0 on the screen, without reporting a change.
    dropdown->SetValueSilently(found == slots.end() ? 0 : static_cast<int>(found - slots.begin()));
}

void UIMaterialSlotsSelectWidget::SetActive(bool active) {
    GetNode().SetActive(active);
}

void UIMaterialSlotsSelectWidget::OnChosen(int option) {
    const auto slots = SlotsOffered();
    // The bounds check keeps an option number outside the list, such as a negative one, from
    // indexing the slots.
    if (onChange && option >= 0 && option < std::ssize(slots))
        onChange(slots[option]);
}

} // namespace game
