#pragma once

#include "game/ui/dialogs/i_dialog_manager.h"

namespace game {

/// Keeps the open dialogs, at most one of each type, and brings the back key to the right one.
class DialogManager final : public Object, public IDialogManager {
public:
    explicit DialogManager(Ref<Node> dialogsParent) : dialogsParent(dialogsParent) {}

    void CloseAllDialogs() override;
    void Escape() override;
    void SetFocusBack() override;
    void SetFocusedUIItem(IFocusedUIItem& item) override;
    void RemoveFocusedUIItem(IFocusedUIItem& item) override;
    void SetActiveDialog(Ref<BaseDialog> dialog) override { currentOpened = dialog; }

    bool HasFocusedUIItem() const { return static_cast<bool>(currentFocusedUIItem); }
    /// The dialog taken as the active one; it may have closed since.
    Ref<BaseDialog> CurrentOpened() const { return currentOpened; }
    /// The latest that is no pop-up.
    Ref<BaseDialog> LastOpenedBaseDialog() const { return lastOpenedBaseDialog; }

private:
    BaseDialog& OpenDialog(const Request& request) override;
    Ref<BaseDialog> FindOpened(const std::type_info& type) const override;
    void CloseAllExcept(const std::type_info& type) override;

    BaseDialog& CreateDialog(const std::type_info& type);
    void Forget(Ref<BaseDialog> dialog);
    Ref<BaseDialog> HideActiveDialog();
    Ref<BaseDialog> EscapeTarget() const;
    void EscapeAction(BaseDialog& dialog);
    /// In the order of their slots.
    std::vector<Ref<BaseDialog>> Opened() const;

    Ref<Node> dialogsParent;
    Ref<BaseDialog> currentOpened;
    Ref<BaseDialog> lastOpenedBaseDialog;
    std::vector<Ref<BaseDialog>> openedDialogs; ///< a new dialog takes the slot that was freed last
    std::vector<size_t> freeSlots;
    Ref<IFocusedUIItem> currentFocusedUIItem;
    Ref<BaseDialog> lastClosed; ///< of those that had been opened again while open
};

} // namespace game
