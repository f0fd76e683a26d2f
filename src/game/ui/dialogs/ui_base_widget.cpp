/*
 * Shows and hides a widget through the group on its node, running the hooks around it.
 */
#include "game/ui/dialogs/ui_base_widget.h"

#include "game/ui/helpers/ui_helpers.h"

namespace game {

void UIBaseWidget::Show() {
    if (showed)
        return;
    ShowWitoutNotify();
    OnShow();
}

void UIBaseWidget::ShowWitoutNotify() {
    // The flag is set before `Init` runs, so a `Show` from inside it cannot start it again.
    if (!std::exchange(initialized, true))
        Init();
    ShowGroup(GetNode().GetOrAddComponent<UiGroup>());
    showed = true;
}

void UIBaseWidget::Hide() {
    OnHide();
    HideGroup(GetNode().GetOrAddComponent<UiGroup>());
    showed = false;
}

} // namespace game
