/*
 * Merges pointers and Submit into a single hold, which subclasses see through OnPress, WhileHeld
 * and OnRelease.
 */
#include "game/input/on_screen/buttons/held_control.h"

#include "engine/ui/events/focus.h"

namespace game {

void HeldControl::Press() {
    if (std::exchange(held, true))
        return;
    hasActed = false;
    onHoldBegan.Raise();
    OnPress();
}

void HeldControl::LetGo(Release how) {
    pointers.clear();
    heldBySubmit = false;
    if (!std::exchange(held, false))
        return;
    // A press that begins and ends between two updates has not acted yet, so it acts here; an
    // interrupted one does not.
    if (!hasActed && how == Release::ByPlayer)
        WhileHeld();
    OnRelease(how);
}

void HeldControl::OnPointerDown(const PointerEvent& event) {
    if (!event.IsPrimary())
        return;
    pointers.push_back(event.pointerId);
    Press();
}

void HeldControl::OnPointerUp(const PointerEvent& event) {
    // With two pointers down, lifting the first only shortens the list; lifting the second ends
    // the hold.
    if (std::erase(pointers, event.pointerId) > 0 && pointers.empty())
        LetGo(Release::ByPlayer);
}

void HeldControl::OnSubmit() {
    heldBySubmit = true;
    Press();
}

void HeldControl::Update() {
    if (heldBySubmit && !Focus::Get().IsSubmitHeld())
        LetGo(Release::ByPlayer);
    if (held) {
        hasActed = true;
        WhileHeld();
    }
}

} // namespace game
