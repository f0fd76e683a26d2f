#pragma once

#include "game/ui/dialogs/base_dialog.h"
#include "game/ui/dialogs/dialogs_by_name.h"

#include <tuple>

namespace game {

/// A control that takes the back key while it is open, such as a dropdown or a colour picker.
class IFocusedUIItem {
public:
    virtual ~IFocusedUIItem() = default;
    virtual bool IsFocused() const = 0;
    /// `forceClose` means that another item has opened, and keeps the selection.
    virtual void BackButtonAction(bool forceClose) = 0;
};

/// Marks the action that runs when a dialog closes, before its arguments.
struct WhenClosed {
    explicit WhenClosed(Action action = {}) : action(std::move(action)) {}

    Action action;
};

/// Opens and closes dialogs by their type. The arguments go to the dialog's own `OnOpen`, so the compiler checks
/// them; a dialog with a context takes that first.
///
///     UI().Open<MessageDialog>("Saved");
///     UI().OpenSingle<RenameDialog>(WhenClosed(Bind(this, &CarDialog::UpdateView)), ctx, car);
class IDialogManager {
public:
    virtual ~IDialogManager() = default;

    /// One that is already open is opened again in place, and keeps only the new close action.
    template <std::derived_from<BaseDialog> T, class... Args>
    Ref<T> Open(WhenClosed onClose, Args&&... args) {
        return OpenAs<T>(Stacking::Over, std::move(onClose.action), std::forward<Args>(args)...);
    }
    template <std::derived_from<BaseDialog> T, class... Args>
    Ref<T> Open(Args&&... args) {
        return OpenAs<T>(Stacking::Over, {}, std::forward<Args>(args)...);
    }

    /// Hides the active dialog until this one closes.
    template <std::derived_from<BaseDialog> T, class... Args>
    Ref<T> OpenSingle(WhenClosed onClose, Args&&... args) {
        return OpenAs<T>(Stacking::Instead, std::move(onClose.action), std::forward<Args>(args)...);
    }
    template <std::derived_from<BaseDialog> T, class... Args>
    Ref<T> OpenSingle(Args&&... args) {
        return OpenAs<T>(Stacking::Instead, {}, std::forward<Args>(args)...);
    }

    /// Opens a dialog of a feature above the caller's by the name of its type, as its file registered it (see
    /// `DialogsByName`). Its context is `context` when that is of the dialog's kind, or else the one of that kind
    /// that `context` or a parent of it holds; when there is none, nothing opens and the result is unset. The other
    /// arguments are those of one of the dialog's `OnOpen`s.
    ///
    ///     UI().OpenByName("GarageDialog", ctx, true);
    template <class... Args>
    Ref<BaseDialog> OpenByName(std::string_view type, WhenClosed onClose, std::shared_ptr<IDataContext> context,
                               Args&&... args) {
        return OpenNamed(type, false, std::move(onClose.action), context, std::forward<Args>(args)...);
    }
    template <class... Args>
    Ref<BaseDialog> OpenByName(std::string_view type, std::shared_ptr<IDataContext> context, Args&&... args) {
        return OpenNamed(type, false, {}, context, std::forward<Args>(args)...);
    }
    template <class... Args>
    Ref<BaseDialog> OpenSingleByName(std::string_view type, std::shared_ptr<IDataContext> context, Args&&... args) {
        return OpenNamed(type, true, {}, context, std::forward<Args>(args)...);
    }

    /// Whether `OpenByName` would find the dialog's context from `context`.
    static bool CanOpenByName(std::string_view type, const std::shared_ptr<IDataContext>& context) {
        return DialogsByName::FindsContext(type, context);
    }

    template <std::derived_from<BaseDialog> T>
    Ref<T> GetOpenedDialog() const {
        return FindOpened(typeid(T)).template As<T>();
    }

    /// The same by the name of its type.
    Ref<BaseDialog> GetOpenedDialog(std::string_view type) const { return FindOpened(DialogsByName::TypeOf(type)); }

    template <std::derived_from<BaseDialog> T>
    void Close() {
        if (const Ref<BaseDialog> dialog = FindOpened(typeid(T)))
            dialog->Close();
    }
    void Close(std::string_view type) {
        if (const Ref<BaseDialog> dialog = GetOpenedDialog(type))
            dialog->Close();
    }
    virtual void CloseAllDialogs() = 0;
    template <std::derived_from<BaseDialog> T>
    void CloseAllExcludingThis() {
        CloseAllExcept(typeid(T));
    }

    /// The back key: it goes to an open control, or else to a pop-up, or else to the active dialog.
    virtual void Escape() = 0;
    /// Pop-ups call this as they close.
    virtual void SetFocusBack() = 0;
    /// Closes the item that had the back key before.
    virtual void SetFocusedUIItem(IFocusedUIItem& item) = 0;
    virtual void RemoveFocusedUIItem(IFocusedUIItem& item) = 0;
    virtual void SetActiveDialog(Ref<BaseDialog> dialog) = 0;

    /// While set, the back key does nothing.
    bool BlockAllInput() const { return blockAllInput; }
    void SetBlockAllInput(bool block) { blockAllInput = block; }

protected:
    enum class Stacking { Over, Instead };

    struct Request {
        const std::type_info& type;
        Stacking stacking;
        Action onClose;
        std::shared_ptr<IDataContext> context; ///< for the dialog's `IDataContextReceiver`s
    };

    /// All of opening but the dialog's `OnOpen`.
    virtual BaseDialog& OpenDialog(const Request& request) = 0;
    virtual Ref<BaseDialog> FindOpened(const std::type_info& type) const = 0;
    virtual void CloseAllExcept(const std::type_info& type) = 0;

private:
    bool blockAllInput = false;

    template <class T, class... Args>
    Ref<T> OpenAs(Stacking stacking, Action onClose, Args&&... args) {
        const auto dialog = Share(&static_cast<T&>(OpenDialog({typeid(T), stacking, onClose, ContextAmong(args...)})));
        T::Deliver(*dialog, std::forward<Args>(args)...);
        return dialog;
    }

    template <class... Args>
    Ref<BaseDialog> OpenNamed(std::string_view type, bool single, Action onClose,
                              const std::shared_ptr<IDataContext>& context, Args&&... args) {
        const std::tuple<std::decay_t<Args>...> arguments(std::forward<Args>(args)...);
        return DialogsByName::Find(type, typeid(arguments))(*this, single, std::move(onClose), context, &arguments);
    }

    static std::shared_ptr<IDataContext> ContextAmong(const auto&...) { return nullptr; }
    template <std::derived_from<IDataContext> Context>
    static std::shared_ptr<IDataContext> ContextAmong(const std::shared_ptr<Context>& first, const auto&...) {
        return first;
    }
};

/// The game's dialog manager.
IDialogManager& UI();

} // namespace game
