/*
 * Opens, tracks and closes dialogs by their exact runtime type, and picks the one that gets the
 * back key. Opening reuses the live dialog of the requested type or creates one, then wraps the
 * opener's close action in a step that drops the dialog from the list and brings back the one
 * hidden for it. BaseDialog::Close runs that step before a pop-up's own close handler calls
 * SetFocusBack. Slots of closed dialogs are used again, so the list's order is not that of
 * opening.
 */
#include "game/ui/dialogs/dialog_manager.h"

#include "engine/base/log.h"
#include "game/core/registry/registries.h"
#include "game/core/registry/resource_locator.h"
#include "game/ui/dialogs/dialog_bases.h"

namespace game {
namespace {

// Close sets its closing flag before it runs any action, so a dialog stops being live at once,
// while it still has its fade-out ahead.
bool IsLive(const Ref<BaseDialog>& dialog) {
    return dialog && !dialog->IsClosing();
}

bool IsOfType(const BaseDialog& dialog, const std::type_info& type) {
    return typeid(dialog) == type;
}

void InitContextReceivers(BaseDialog& dialog, const std::shared_ptr<IDataContext>& context) {
    if (!context)
        return;
    for (const auto& receiver : dialog.GetNode().GetComponentsInChildren<IDataContextReceiver>(Inactive::Include))
        if (receiver)
            receiver->Init(context);
}

} // namespace

IDialogManager& UI() {
    return *ManagerLocator::Get<IDialogManager>();
}

BaseDialog& DialogManager::OpenDialog(const Request& request) {
    Ref<BaseDialog> hidden = request.stacking == Stacking::Instead ? HideActiveDialog() : nullptr;
    if (hidden && IsOfType(*hidden, request.type))
        hidden = lastClosed;

    Ref<BaseDialog> dialog = FindOpened(request.type);
    const bool reopened = static_cast<bool>(dialog);
    if (!reopened) {
        dialog = CreateDialog(request.type);
        InitContextReceivers(*dialog, request.context);
    }

    const Action whenClosed = Bind(this, [this, dialog, hidden, reopened, onClose = request.onClose] {
        Forget(dialog);
        if (reopened)
            lastClosed = dialog;
        if (IsLive(hidden)) {
            currentOpened = hidden;
            hidden->Show();
        }
        // Comes last, so an action that opens or looks for dialogs finds this one gone and the
        // hidden one, if still live, active again.
        onClose();
    });
    dialog->Open(whenClosed.Weak());
    return *dialog;
}

BaseDialog& DialogManager::CreateDialog(const std::type_info& type) {
    auto& dialog = dynamic_cast<BaseDialog&>(ResourceLocator::GetInstance(type, dialogsParent));
    UIBaseElement::SetUI(dialog.GetNode(), *this);
    currentOpened = dialog;
    if (!dialog.IsPopUp())
        lastOpenedBaseDialog = dialog;

    if (freeSlots.empty()) {
        openedDialogs.emplace_back(dialog);
    } else {
        // With A, B and C open, closing B frees slot 1; D then goes there, and the order becomes
        // A, D, C.
        openedDialogs[freeSlots.back()] = dialog;
        freeSlots.pop_back();
    }
    return dialog;
}

void DialogManager::Forget(Ref<BaseDialog> dialog) {
    const auto slot = std::ranges::find(openedDialogs, dialog);
    if (slot == openedDialogs.end())
        return;
    *slot = nullptr;
    freeSlots.push_back(slot - openedDialogs.begin());
    // Both lists are cleared together, since a free index left over would point past the end of
    // the emptied one.
    if (Opened().empty()) {
        openedDialogs.clear();
        freeSlots.clear();
    }
}

std::vector<Ref<BaseDialog>> DialogManager::Opened() const {
    std::vector<Ref<BaseDialog>> opened;
    std::ranges::copy_if(openedDialogs, std::back_inserter(opened), IsLive);
    return opened;
}

Ref<BaseDialog> DialogManager::FindOpened(const std::type_info& type) const {
    // A dialog that is fading out is passed over, so opening its type again creates a second
    // instance.
    for (const Ref<BaseDialog>& dialog : openedDialogs)
        if (IsLive(dialog) && IsOfType(*dialog, type))
            return dialog;
    return nullptr;
}

Ref<BaseDialog> DialogManager::HideActiveDialog() {
    if (!IsLive(currentOpened))
        return nullptr;
    currentOpened->Hide();
    return currentOpened;
}

void DialogManager::CloseAllDialogs() {
    // No dialog has the type void, so none is spared.
    CloseAllExcept(typeid(void));
}

void DialogManager::CloseAllExcept(const std::type_info& type) {
    // Runs over a copy, because closing reaches Forget, which changes the list. A dialog that a
    // close action opens meanwhile is not in the copy and is not closed here.
    for (const Ref<BaseDialog>& dialog : Opened())
        if (dialog && !IsOfType(*dialog, type))
            dialog->Close();
}

void DialogManager::Escape() {
    if (BlockAllInput())
        return;
    for (const Ref<BaseDialog>& dialog : Opened())
        LogInfo("Opened dialog: {0}-{1}-{2}", dialog->TypeName(), dialog->GetNode().name,
                dialog.As<BasePopUpDialog>() ? "True" : "False");
    if (const Ref<BaseDialog> target = EscapeTarget())
        EscapeAction(*target);
}

Ref<BaseDialog> DialogManager::EscapeTarget() const {
    const std::vector<Ref<BaseDialog>> opened = Opened();
    // Goes by the class, not by IsPopUp: a BasePopUpDialogWithContext is no BasePopUpDialog and
    // gets no precedence here.
    for (auto dialog = opened.rbegin(); dialog != opened.rend(); ++dialog)
        if (dialog->As<BasePopUpDialog>())
            return *dialog;
    if (IsLive(currentOpened))
        return currentOpened;
    return opened.empty() ? nullptr : opened.back();
}

void DialogManager::EscapeAction(BaseDialog& dialog) {
    if (currentFocusedUIItem)
        currentFocusedUIItem->BackButtonAction(false);
    else
        Share(&dialog)->BackButtonActions();
}

void DialogManager::SetFocusBack() {
    if (const std::vector<Ref<BaseDialog>> opened = Opened(); opened.empty())
        LogInfo("First dialog is null! No dialog is open");
    else
        Guarded([&] { opened.front()->OnFocus(); });

    lastOpenedBaseDialog = lastClosed;
    if (IsLive(lastClosed)) {
        lastClosed->SetFocusBack();
        currentOpened = lastClosed;
    }
}

void DialogManager::SetFocusedUIItem(IFocusedUIItem& item) {
    if (currentFocusedUIItem && currentFocusedUIItem.Find() != &item)
        currentFocusedUIItem->BackButtonAction(true);
    currentFocusedUIItem = item;
}

void DialogManager::RemoveFocusedUIItem(IFocusedUIItem& item) {
    // An item that was already replaced must not take the back key from its successor.
    if (currentFocusedUIItem.Find() == &item)
        currentFocusedUIItem = nullptr;
}

} // namespace game
