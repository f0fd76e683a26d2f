#pragma once

#include "game/core/records/build/car_paint_param.h"
#include "game/ui/dialogs/ui_base_widget.h"

namespace engine {
class Dropdown;
}

namespace game {

/// Which of the car's paints a part wears, from the slots of the paint screen, or its own finish.
class UIMaterialSlotsSelectWidget final : public UIBaseWidget {
public:
    static void Layout(UIMaterialSlotsSelectWidget& widget);

    /// A choice by the player runs `onChange`.
    void Init(Callback<MaterialSlot> onChange);
    void SelectWithoutNotify(MaterialSlot slot);
    void SetActive(bool active);

    Ref<engine::Dropdown> dropdown;

private:
    using UIBaseWidget::Init;

    void OnChosen(int option);

    Callback<MaterialSlot> onChange;
};

} // namespace game
