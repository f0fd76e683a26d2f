#pragma once

#include "game/ui/dialogs/i_dialog_manager.h"

/// What a dialog's header includes: the kinds of dialog, and the names of the parts that its layout wires up.

namespace engine {
class Button;
class Dropdown;
class ScrollView;
class Slider;
class TextField;
class Toggle;
class UiImage;
class UiModelPicture;
class UiRect;
class UiText;
} // namespace engine

namespace game {

class GameContext;

/// What a dialog that was opened without its context says, with a {} for the dialog; by default it names the
/// context by its type.
template <class Context>
inline constexpr std::string_view contextMissing{};
template <>
inline constexpr std::string_view contextMissing<GameContext> = "Game Context is not passed as parameter to {}.Open()";

template <class Context>
Error ContextMissing(const std::string& dialog) {
    if (contextMissing<Context>.empty())
        return Error("{0} is not passed as parameter to {1}.Open()", engine::TypeName<Context>(), dialog);
    return Error(fmt::format(fmt::runtime(contextMissing<Context>), dialog));
}

/// Makes a pop-up of a kind of dialog: it hands the focus back when it closes. An override of `OnDialogClose` calls
/// this one.
template <class Base>
class AsPopUp : public Base {
public:
    bool IsPopUp() const override { return true; }

protected:
    void OnDialogClose() override { UI().SetFocusBack(); }
};

/// A pop-up that takes the back key before any other dialog.
class BasePopUpDialog : public AsPopUp<BaseDialog> {};

/// A dialog whose first argument is its context. That is in `ctx` by the time `OnOpen` is given the other arguments.
template <class Context, class Second = void>
class BaseDialogWithContext;

template <class Context>
class BaseDialogWithContext<Context, void> : public BaseDialog {
public:
    using ContextType = Context;

protected:
    std::shared_ptr<Context> ctx;

private:
    friend class IDialogManager;

    static void Deliver(auto& dialog, std::shared_ptr<Context> context, auto&&... args) {
        if (!context)
            throw ContextMissing<Context>(dialog.TypeName());
        static_cast<BaseDialogWithContext&>(dialog).ctx = std::move(context);
        dialog.OnOpen(std::forward<decltype(args)>(args)...);
    }
};

/// The same with two contexts.
template <class Context, class Second>
class BaseDialogWithContext : public BaseDialog {
public:
    using SecondContextType = Second; ///< such a dialog does not open by its name

protected:
    std::shared_ptr<Context> ctx;
    std::shared_ptr<Second> secondCtx;

private:
    friend class IDialogManager;

    static void Deliver(auto& dialog, std::shared_ptr<Context> first, std::shared_ptr<Second> second, auto&&... args) {
        if (!first)
            throw Error("{0} is not passed as the first parameter to {1}.Open()", engine::TypeName<Context>(),
                        dialog.TypeName());
        if (!second)
            throw Error("{0} is not passed as the second parameter to {1}.Open()", engine::TypeName<Second>(),
                        dialog.TypeName());
        static_cast<BaseDialogWithContext&>(dialog).ctx = std::move(first);
        static_cast<BaseDialogWithContext&>(dialog).secondCtx = std::move(second);
        dialog.OnOpen(std::forward<decltype(args)>(args)...);
    }
};

template <class Context>
using BasePopUpDialogWithContext = AsPopUp<BaseDialogWithContext<Context>>;

using BaseDialogWithGameContext = BaseDialogWithContext<GameContext>;

} // namespace game
