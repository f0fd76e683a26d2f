#pragma once

#include "game/ui/dialogs/ui_base_element.h"

namespace game {

/// A part of a screen that is shown and hidden by a group of its own. Its node stays active.
class UIBaseWidget : public UIBaseElement {
public:
    /// Does nothing while it is shown.
    void Show();
    /// Without `OnShow`.
    void ShowWitoutNotify();
    void Hide();
    bool IsShowed() const { return showed; }

protected:
    /// Once, when it is first shown.
    virtual void Init() {}
    virtual void OnShow() {}
    /// Also when it was hidden already.
    virtual void OnHide() {}

private:
    bool showed = false;
    bool initialized = false;
};

} // namespace game
