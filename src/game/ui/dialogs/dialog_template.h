#pragma once

#include "game/core/contexts/game_context.h"
#include "game/core/registry/resource_locator.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/kit/kit.h"

namespace game {

namespace detail {

/// The context that a dialog of type `T` is opened with, from the one given to `OpenByName`.
template <class T>
std::shared_ptr<typename T::ContextType> NamedContext(const std::shared_ptr<IDataContext>& given) {
    using Context = typename T::ContextType;
    if (auto own = std::dynamic_pointer_cast<Context>(given))
        return own;
    return given ? given->template TryGet<Context>() : nullptr;
}

/// A dialog that has no context, or one context that the game's contexts may hold.
template <class T>
concept NamedContextKind = !requires {
    typename T::SecondContextType;
} && (!requires { typename T::ContextType; } || std::derived_from<typename T::ContextType, IDataContext>);

template <NamedContextKind T>
bool FindsNamedContext(const std::shared_ptr<IDataContext>& context) {
    if constexpr (requires { typename T::ContextType; })
        return NamedContext<T>(context) != nullptr;
    else
        return true;
}

template <NamedContextKind T, class... Args>
Ref<BaseDialog> OpenNamed(IDialogManager& ui, bool single, Action onClose, const std::shared_ptr<IDataContext>& context,
                          const void* arguments) {
    return std::apply(
        [&](const Args&... args) -> Ref<BaseDialog> {
            if constexpr (requires { typename T::ContextType; }) {
                auto own = NamedContext<T>(context);
                if (!own)
                    return nullptr;
                return single ? ui.OpenSingle<T>(WhenClosed(std::move(onClose)), std::move(own), args...)
                              : ui.Open<T>(WhenClosed(std::move(onClose)), std::move(own), args...);
            } else {
                return single ? ui.OpenSingle<T>(WhenClosed(std::move(onClose)), args...)
                              : ui.Open<T>(WhenClosed(std::move(onClose)), args...);
            }
        },
        *static_cast<const std::tuple<Args...>*>(arguments));
}

} // namespace detail

/// The last line of a dialog's layout file, after which the dialog can be opened by its type, and by the name of its
/// type with its context alone when its `OnOpen` needs nothing more:
///
///     const DialogTemplate<RenameDialog> registration(&Layout);
template <std::derived_from<BaseDialog> T>
class DialogTemplate {
public:
    explicit DialogTemplate(void (*layout)(T&)) : registration(Address(), LaidOut(layout)) {
        ResourceLocator::Register<T>(Address());
        if constexpr (detail::NamedContextKind<T>)
            DialogsByName::Register(TypeName<T>(), typeid(T), &detail::FindsNamedContext<T>);
        else
            DialogsByName::Register(TypeName<T>(), typeid(T), DialogsByName::ContextFinder{});
        if constexpr (detail::NamedContextKind<T> && requires(T& dialog) { dialog.OnOpen(); })
            DialogsByName::Register(TypeName<T>(), typeid(std::tuple<>), &detail::OpenNamed<T>);
    }

private:
    static std::string Address() { return "Prefabs/Dialogs/" + TypeName<T>(); }

    Template registration;
};

/// Lets a dialog be opened by the name of its type with these arguments after its context, beside its template:
///
///     const OpenedByName<AuctionDialog, TradeLot> byLot;
template <detail::NamedContextKind T, class... Args>
struct OpenedByName {
    OpenedByName() {
        DialogsByName::Register(TypeName<T>(), typeid(std::tuple<Args...>), &detail::OpenNamed<T, Args...>);
    }
};

} // namespace game
