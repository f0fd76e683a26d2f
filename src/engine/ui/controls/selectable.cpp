/*
 * Turns the state of pointer and selection into a look, and passes moves on to neighbours. The
 * pointer handlers set flags, while the selection itself lives in `Focus`. `BeforePaint` works out
 * the state from both at each paint and fades the graphic's tint towards its color; `PaintOver`
 * adds the focus frame.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/async/time.h"
#include "engine/ui/events/focus.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/ui_group.h"

namespace engine {
namespace {

constexpr double flashSeconds = 0.1;

} // namespace

void Selectable::Select() {
    Focus::Get().Select(GetNode());
}

bool Selectable::IsSelected() const {
    return Focus::Get().Selected().Find() == &GetNode();
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && UiGroup::StateOf(GetRect()).interactable;
}

bool Selectable::CanBeNavigatedTo() const {
    return navigation.mode != Navigation::Mode::None && IsInteractable();
}

Ref<Selectable> Selectable::Neighbour(Direction direction) {
    // A link to a control that takes no input counts as no link: automatic navigation then looks
    // for the nearest control, while explicit navigation leads nowhere.
    if (const Ref<Selectable> link = navigation[direction]; link && link->IsInteractable())
        return link;
    return navigation.mode == Navigation::Mode::Automatic ? Focus::Get().Nearest(*this, direction) : nullptr;
}

void Selectable::OnMove(Direction direction) {
    Focus::Get().NavigateTo(Neighbour(direction));
}

void Selectable::BeforePaint(Painter& painter) {
    const double elapsed = Time::UnscaledNow() - std::exchange(paintedAt, Time::UnscaledNow());
    const ColorBlock& block = CurrentColors();
    if (targetGraphic) {
        // Each paint covers a share of the distance left: at 60 frames a second, a fade of 0.1
        // seconds gives a third. The first paint goes all the way, as `paintedAt` starts at minus
        // infinity.
        const float progress = block.fadeDuration > 0 ? std::min(2 * elapsed / block.fadeDuration, 1.0) : 1;
        targetGraphic->tint = Lerp(targetGraphic->tint, StateColor() * block.multiplier, progress);
    }
    if (LooksDisabled())
        painter.alpha *= disabledAlpha;
}

void Selectable::PaintOver(Painter& painter) {
    if (focusFrame.sprite && ShowsFocus())
        painter.Draw(focusFrame.sprite, Insets::All(-focusFrame.outset).Shrink(GetRect().LocalRect()),
                     focusFrame.color);
}

void Selectable::OnDisable() {
    UiPart::OnDisable();
    // Otherwise it could still look hovered or pressed when it is enabled again.
    hovered = false;
    pressed = false;
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (!event.IsPrimary() || !IsInteractable())
        return;
    pressed = true;
    if (navigation.mode != Navigation::Mode::None)
        Select();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed = false;
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    hovered = true;
}

void Selectable::OnPointerExit(const PointerEvent&) {
    hovered = false;
}

bool Selectable::ShowsFocus() const {
    return IsSelected() && Focus::Get().visible && Focus::Get().navigationEnabled;
}

void Selectable::Flash() {
    flashUntil = Time::UnscaledNow() + flashSeconds;
}

// A screen that is fading in or out takes no input either, but must not grey out meanwhile.
bool Selectable::LooksDisabled() const {
    const UiGroup::State groups = UiGroup::StateOf(GetRect());
    return !interactable || (!groups.interactable && groups.blocksPointer);
}

Color Selectable::StateColor() const {
    const ColorBlock& block = CurrentColors();
    // The order of the tests is the precedence: a selected control under the pointer shows
    // `selected`, and a flash counts as a press.
    if (LooksDisabled())
        return block.disabled;
    if (pressed || Time::UnscaledNow() < flashUntil)
        return block.pressed;
    if (ShowsFocus())
        return block.selected;
    return hovered ? block.highlighted : block.normal;
}

} // namespace engine
