/*
 * Turns a primary click or a submit into a press, which raises `onClick`.
 */
#include "engine/ui/controls/button.h"

namespace engine {

void Button::Press() {
    if (IsInteractable())
        onClick.Raise();
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.IsPrimary())
        Press();
}

void Button::OnSubmit() {
    Flash();
    Press();
}

} // namespace engine
