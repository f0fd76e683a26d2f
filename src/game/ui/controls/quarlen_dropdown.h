#pragma once

#include "engine/ui/graphics/sprite.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/kit/element.h"

namespace game {

/// One line of a dropdown. A screen that needs more derives its own, and gets it back with `As`.
struct QuarlenDropdownOption {
    QuarlenDropdownOption(std::string text = "", int value = 0, Sprite sprite = {})
        : text(std::move(text)), value(value), sprite(std::move(sprite)) {}
    virtual ~QuarlenDropdownOption() = default;

    template <class T>
    const T& As() const {
        return dynamic_cast<const T&>(*this);
    }

    std::string text;
    int value; ///< the screen's own
    Sprite sprite;
    int index = 0; ///< its place, set when the list is filled
};

/// A dropdown of options that carry a value and may have a picture. While it is open it takes the back key.
///
///     OptionDropdown().Into(dialog.types).On(&QuarlenDropdown::onSelected, &PaintDialog::OnTypeSelected)
class QuarlenDropdown final : public Component, public IFocusedUIItem {
public:
    /// Replaces the options with copies of these. Nothing is announced.
    template <std::derived_from<QuarlenDropdownOption> T>
    void Init(const std::vector<T>& newOptions, bool selectFirst = true) {
        Options copies;
        for (const T& option : newOptions)
            copies.push_back(std::make_shared<T>(option));
        Fill(std::move(copies), selectFirst);
    }

    /// A value or an index that no option has changes nothing.
    void SelectItemByValue(int value, bool withNotify);
    void SelectByIndex(int index, bool withNotify);
    void SelectFirst() { SelectByIndex(0, false); }
    void SelectFirstWithNotify() { SelectByIndex(0, true); }

    int Count() const { return static_cast<int>(options.size()); }
    int CurrentIndex() const;
    const QuarlenDropdownOption& OptionAt(int index) const { return *options.at(index); }

    void ShowDropdown();
    /// `forceHide` leaves the selection where it is.
    void HideDropdown(bool forceHide = false);
    void ShowHideDropdown();

    bool IsFocused() const override;
    void BackButtonAction(bool forceClose) override;

    Ref<engine::Dropdown> control;
    Ref<UiImage> selectedItemImage;
    /// Raised by every pick of the player's, also of the option that was chosen already.
    Event<const QuarlenDropdownOption&> onSelected;

private:
    using Options = std::vector<std::shared_ptr<QuarlenDropdownOption>>;

    void Awake() override;
    void Fill(Options newOptions, bool selectFirst);
    void OnOpenChanged(bool open);
    void OnItemBuilt(engine::Button& item, int index);

    Options options;
};

namespace kit {
Element OptionDropdown();
}

} // namespace game
