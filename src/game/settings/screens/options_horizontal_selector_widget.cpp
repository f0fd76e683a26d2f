/*
 * Steps through a list of named values with two arrows or sideways moves, and reports each new
 * value to a callback. Init takes the list and finds the starting option; Push then moves the
 * index, shows the option and reports it. Init does not call the callback, so showing a stored
 * value does not store it again.
 */
#include "game/settings/screens/options_horizontal_selector_widget.h"

#include "engine/base/log.h"
#include "game/ui/kit/kit.h"

namespace game {

void OptionsHorizontalSelectorWidget::Init(std::vector<SelectorOption> options, float currentValue,
                                           Callback<float> onChanged) {
    loadedOptions = std::move(options);
    onChangedValue = std::move(onChanged);
    // Returns before ShowSelectedOption, whose at() would throw on an empty list.
    if (loadedOptions.empty()) {
        LogError("Options is null");
        return UpdateArrows();
    }
    // The match is exact. A value that is not in the list shows the first option, and the callback
    // hears nothing until a step is made.
    const auto found = std::ranges::find(loadedOptions, currentValue, &SelectorOption::value);
    selectedOptionIndex = found == loadedOptions.end() ? 0 : static_cast<int>(found - loadedOptions.begin());
    ShowSelectedOption();
}

void OptionsHorizontalSelectorWidget::Push(int step) {
    // The ends do not wrap: with three options and index 2, a step of 1 gives 3, so nothing
    // changes and nothing is reported.
    if (selectedOptionIndex + step < 0 || selectedOptionIndex + step >= std::ssize(loadedOptions))
        return;
    selectedOptionIndex += step;
    ShowSelectedOption();
    onChangedValue(loadedOptions[selectedOptionIndex].value);
}

void OptionsHorizontalSelectorWidget::OnMove(Direction direction) {
    if (const float across = VectorOf(direction).x; across != 0)
        Push(static_cast<int>(across));
    else
        Selectable::OnMove(direction);
}

void OptionsHorizontalSelectorWidget::ShowSelectedOption() {
    textCurrentSelectedOptrion->SetText(loadedOptions.at(selectedOptionIndex).name);
    UpdateArrows();
}

void OptionsHorizontalSelectorWidget::UpdateArrows() {
    arrowLeft->interactable = selectedOptionIndex > 0;
    arrowRight->interactable = selectedOptionIndex + 1 < std::ssize(loadedOptions);
}

kit::Element kit::OptionRow(std::string text, std::vector<SelectorOption> options, float value,
                            Callback<float> onChanged) {
    using Selector = OptionsHorizontalSelectorWidget;
    const auto arrow = [](Icon icon, std::string name, int step) {
        return IconButton(icon, std::move(name)).Quiet().Small().Unfocusable().OnClick(&Selector::Push, step);
    };
    Element row = Row({Text(text).OneLine().Grow(), arrow(Icon::ChevronLeft, "Less " + text, -1),
                       Label().Centered().Width(size::thumbnail), arrow(Icon::ChevronRight, "More " + text, 1)})
                      .Gap(space::tight)
                      .Padding(space::normal, space::none)
                      .Named(text)
                      .With<Selector>([=](Selector& selector) {
                          // Children are found by position: 0 is the text, 1 the left arrow, 2 the
                          // value, 3 the right arrow. Reordering the row means changing these
                          // numbers.
                          const Node& node = selector.GetNode();
                          selector.arrowLeft = PartOf<engine::Button>(node.Child(1));
                          selector.textCurrentSelectedOptrion = PartOf<UiText>(node.Child(2));
                          selector.arrowRight = PartOf<engine::Button>(node.Child(3));
                          selector.Init(options, value, onChanged);
                      });
    return Dress(row, Emphasis::Card);
}

} // namespace game
