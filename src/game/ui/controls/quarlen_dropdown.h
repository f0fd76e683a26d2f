#pragma once

#include "engine/ui/graphics/sprite.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/kit/element.h"

namespace game {

/// What a dropdown shows of one of its lines. A screen that needs more derives its own option, and gets it back with
/// `As`.
struct IDropdownOption {
    virtual ~IDropdownOption() = default;

    template <class T>
    const T& As() const {
        return dynamic_cast<const T&>(*this);
    }

    std::string text;
    int value = 0; ///< the screen's own
    Sprite sprite;
    int index = 0; ///< its place, set when the list is filled
};

/// The plain option.
struct QuarlenDropdownOption : IDropdownOption {
    QuarlenDropdownOption(std::string text = "", int value = 0, Sprite sprite = {}) {
        this->text = std::move(text);
        this->value = value;
        this->sprite = std::move(sprite);
    }
};

class QuarlenDropdown;

/// The view of one line of an open list, which knows its option.
class QuarlenDropdownItemViewBase : public Component {
public:
    virtual void Init(QuarlenDropdown& owner, std::shared_ptr<const IDropdownOption> shown);

    Ref<QuarlenDropdown> dropdown;
    std::shared_ptr<const IDropdownOption> option;
    int index = 0;
};

/// The same with the option's picture before its text.
class QuarlenDropdownItemViewImg final : public QuarlenDropdownItemViewBase {
public:
    void Init(QuarlenDropdown& owner, std::shared_ptr<const IDropdownOption> shown) override;

    Ref<UiImage> image;
};

/// A dropdown of options that carry a value and may have a picture. While it is open it takes the back key.
///
///     OptionDropdown().Into(dialog.types).On(&QuarlenDropdown::onSelected, &PaintDialog::OnTypeSelected)
class QuarlenDropdown final : public Component, public IFocusedUIItem {
public:
    /// Replaces the options with copies of these. Nothing is announced.
    template <std::derived_from<IDropdownOption> T>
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
    const IDropdownOption& OptionAt(int index) const { return *options.at(index); }

    void ShowDropdown();
    /// `forceHide` leaves the selection where it is.
    void HideDropdown(bool forceHide = false);
    void ShowHideDropdown();

    bool IsFocused() const override;
    void BackButtonAction(bool forceClose) override;

    Ref<engine::Dropdown> control;
    Ref<UiImage> selectedItemImage;
    /// Raised by every pick of the player's, also of the option that was chosen already.
    Event<const IDropdownOption&> onSelected;

private:
    using Options = std::vector<std::shared_ptr<IDropdownOption>>;

    /// Beside the text that the closed control shows, the option's picture if it has one.
    void UpdateCurrentOptionView(const IDropdownOption& option);
    void Awake() override;
    void Fill(Options newOptions, bool selectFirst);
    void OnOpenChanged(bool open);
    void ReorderNavigation();
    void OnItemBuilt(engine::Button& item, int index);

    Options options;
};

namespace kit {
Element OptionDropdown();
}

} // namespace game
