#pragma once

#include "engine/ui/events/handlers.h"
#include "engine/ui/graphics/ui_image.h"
#include "game/prelude.h"

namespace game {

/// A dashboard lamp that is its own switch, such as the one for ESP.
class UIInputIndicatorButtonColored final : public Component, public ClickHandler, public SubmitHandler {
public:
    void ChangeValue() {
        isEnabled = !isEnabled;
        OnChanged.Raise(isEnabled);
        UpdateView();
    }

    void UpdateView() const { img->color = isEnabled ? enabledColor : disabledColor; }

    bool isEnabled = false;
    Color disabledColor;
    Color enabledColor;
    Ref<UiImage> img;

    Event<bool> OnChanged;

private:
    void OnEnable() override { UpdateView(); }
    void OnPointerClick(const PointerEvent&) override { ChangeValue(); }
    void OnSubmit() override { ChangeValue(); }
};

} // namespace game
