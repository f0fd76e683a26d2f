#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/core/storage/setting.h"
#include "game/ui/kit/element.h"

namespace game {

struct SelectorOption {
    std::string name;
    float value = 0;
};

/// Steps through a list of named values, by its arrows or by left and right while it is selected.
class OptionsHorizontalSelectorWidget final : public Selectable {
public:
    /// Shows the option with exactly that value, or else the first, and tells nobody. With none it shows nothing.
    void Init(std::vector<SelectorOption> options, float currentValue, Callback<float> onChanged);
    void PushLeft();
    void PushRight();
    /// Left and right of the keys and pads, which reach only the selected row.
    void InputLeft();
    void InputRight();
    void OnMove(Direction direction) override;

    Ref<engine::Button> arrowLeft;
    Ref<engine::Button> arrowRight;
    Ref<UiText> textCurrentSelectedOptrion;

private:
    /// Shows the selected option, and with `notify` tells the owner of it.
    void InitSelectedOption(bool notify);
    void UpdateArrows();

    std::vector<SelectorOption> loadedOptions;
    int selectedOptionIndex = 0;
    Callback<float> onChangedValue;
};

namespace kit {

/// A row with the selector, which shows nothing until it is given its options.
Element OptionRow(std::string text);
/// Shows the option of that value, and calls `onChanged` with each one chosen.
Element OptionRow(std::string text, std::vector<SelectorOption> options, float value, Callback<float> onChanged);

/// A row that stores each step at once, and then calls `apply`. Whole numbers are cut towards zero, and a switch
/// is on only for 1.
template <class T>
Element SettingRow(std::string text, Setting<T> setting, std::vector<SelectorOption> options, Action apply = {}) {
    return OptionRow(std::move(text), std::move(options), static_cast<float>(setting.Get()), [=](float value) {
        if constexpr (std::is_same_v<T, bool>)
            setting.Set(static_cast<int>(value) == 1);
        else
            setting.Set(static_cast<T>(value));
        if (apply)
            apply();
    });
}

} // namespace kit

} // namespace game
