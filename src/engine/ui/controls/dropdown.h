#pragma once

#include "engine/ui/controls/button.h"

namespace engine {

class UiText;

/// Picks one of a list of texts, which opens over everything else.
class Dropdown : public Button {
public:
    /// Builds the button of one option under that node.
    using ItemBuilder = std::function<Button&(Node& parent, const std::string& option, bool chosen)>;

    const std::vector<std::string>& Options() const { return options; }
    /// Raises `onValueChanged` if the value no longer fits.
    void SetOptions(std::vector<std::string> newOptions);
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const;
    void Open();
    void Close();
    void Press() override;

    Ref<UiText> caption;
    Ref<UiRect> list; ///< a child that is inactive while closed; it is put below or above the control
    Ref<Node> items;  ///< within the list
    ItemBuilder buildItem;

    Event<int> onValueChanged;
    /// The player picked that option, even if it was the value before.
    Event<int> onChosen;
    Event<bool> onOpenChanged;
    /// The list is opening, and this is the button of that option.
    Event<Button&, int> onItemBuilt;

private:
    void OnDisable() override;
    void Choose(int index);
    void PlaceList();

    std::vector<std::string> options;
    int value = 0;
};

} // namespace engine
