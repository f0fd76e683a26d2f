#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

class Button : public Selectable, public ClickHandler, public SubmitHandler {
public:
    /// Raises `onClick`, if it is interactable.
    virtual void Press();

    Event<> onClick;

private:
    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;
};

} // namespace engine
