/*
 * Lets the player step through a list of named numbers, one at a time. Arrow presses and sideways
 * moves both end in PushLeft or PushRight, which change the index and leave the rest to
 * InitSelectedOption. That tells the owner, sets the text and refreshes the arrows. The kit
 * functions build the row and connect its parts, which must be in place before Init runs, since
 * Init writes to them.
 */
#include "game/ui/widgets/options_horizontal_selector_widget.h"

#include "engine/base/log.h"
#include "game/ui/kit/kit.h"

namespace game {

void OptionsHorizontalSelectorWidget::Init(std::vector<SelectorOption> options, float currentValue,
                                           Callback<float> onChanged) {
    loadedOptions = std::move(options);
    onChangedValue = std::move(onChanged);
    if (loadedOptions.empty()) {
        LogError("Options is null");
        return UpdateArrows();
    }
    const auto found = std::ranges::find(loadedOptions, currentValue, &SelectorOption::value);
    // The match is exact: among 0, 0.5 and 1, a value of 0.5 gives index 1, while 0.4 gives index
    // 0.
    selectedOptionIndex = found == loadedOptions.end() ? 0 : static_cast<int>(found - loadedOptions.begin());
    // Without notice, so that showing a stored value does not store it again.
    InitSelectedOption(false);
}

void OptionsHorizontalSelectorWidget::PushLeft() {
    if (selectedOptionIndex > 0) {
        --selectedOptionIndex;
        InitSelectedOption(true);
    }
    UpdateArrows();
}

void OptionsHorizontalSelectorWidget::PushRight() {
    // The signed size keeps an empty list right: 0 + 1 < 0 is false, so nothing moves.
    if (selectedOptionIndex + 1 < std::ssize(loadedOptions)) {
        ++selectedOptionIndex;
        InitSelectedOption(true);
    }
    UpdateArrows();
}

void OptionsHorizontalSelectorWidget::InputLeft() {
    if (IsSelected())
        PushLeft();
}

void OptionsHorizontalSelectorWidget::InputRight() {
    if (IsSelected())
        PushRight();
}

void OptionsHorizontalSelectorWidget::OnMove(Direction direction) {
    // Sideways moves end here even at the end of the list, so they do not leave the row. Up and
    // down have no sideways part and go to the base class.
    if (const float across = VectorOf(direction).x; across < 0)
        InputLeft();
    else if (across > 0)
        InputRight();
    else
        Selectable::OnMove(direction);
}

void OptionsHorizontalSelectorWidget::InitSelectedOption(bool notify) {
    if (selectedOptionIndex < 0 || selectedOptionIndex >= std::ssize(loadedOptions)) {
        LogError("Selected option index is out of range: {}", selectedOptionIndex);
        // An index too high falls back to the last option, as 5 does to 2 in a list of three. An
        // empty list gives -1, and there is no option to read.
        selectedOptionIndex = static_cast<int>(loadedOptions.size()) - 1;
        if (selectedOptionIndex < 0)
            return UpdateArrows();
    }
    const SelectorOption& option = loadedOptions[selectedOptionIndex];
    if (notify && onChangedValue)
        onChangedValue(option.value);
    textCurrentSelectedOptrion->SetText(option.name);
    UpdateArrows();
}

void OptionsHorizontalSelectorWidget::UpdateArrows() {
    arrowLeft->interactable = selectedOptionIndex > 0;
    arrowRight->interactable = selectedOptionIndex + 1 < std::ssize(loadedOptions);
}

kit::Element kit::OptionRow(std::string text) {
    using Selector = OptionsHorizontalSelectorWidget;
    const auto arrow = [](Icon icon, std::string name, void (Selector::*push)()) {
        return IconButton(icon, std::move(name)).Quiet().Small().Unfocusable().OnClick(push);
    };
    Element row = Row({Text(text).OneLine().Grow(), arrow(Icon::ChevronLeft, "Less " + text, &Selector::PushLeft),
                       Label().Centered().Width(size::thumbnail),
                       arrow(Icon::ChevronRight, "More " + text, &Selector::PushRight)})
                      .Gap(space::tight)
                      .Padding(space::normal, space::none)
                      .Named(text)
                      .With<Selector>([](Selector& selector) {
                          // The numbers follow the order of the row above: 0 is the title, 1 the
                          // left arrow, 2 the value and 3 the right arrow. A part added or moved
                          // there must be changed here too.
                          const Node& node = selector.GetNode();
                          selector.arrowLeft = PartOf<engine::Button>(node.Child(1));
                          selector.textCurrentSelectedOptrion = PartOf<UiText>(node.Child(2));
                          selector.arrowRight = PartOf<engine::Button>(node.Child(3));
                      });
    return Dress(row, Emphasis::Card);
}

kit::Element kit::OptionRow(std::string text, std::vector<SelectorOption> options, float value,
                            Callback<float> onChanged) {
    return OptionRow(std::move(text))
        .Edit<OptionsHorizontalSelectorWidget>(
            [=](OptionsHorizontalSelectorWidget& selector) { selector.Init(options, value, onChanged); });
}

} // namespace game
