#pragma once

#include "game/core/contexts/data_context.h"
#include "game/ui/dialogs/ui_base_element.h"
#include "game/ui/kit/back_handler.h"

namespace engine {
class UiGroup;
}

namespace game {

/// A screen. The dialog manager builds it from its layout; it fades in, and after `Close` fades out and is destroyed.
///
/// A dialog that takes arguments declares a public `OnOpen` with them as its parameters. It runs on every opening,
/// also of a dialog that is already open.
class BaseDialog : public UIBaseElement, public BackHandler {
public:
    BaseDialog();

    void OnOpen() {}
    /// Runs the opener's close action, which may do anything, and then fades out. A second call does nothing.
    void Close();
    /// Closes it, unless it ignores the back key.
    void BackButtonActions() override;

    void Show(bool withEnabling = false);
    void Hide(bool withDisabling = false);
    /// Selects `onFocusBackSelectButton`, if there is one.
    void SetFocusBack();
    /// Has the models in its rows drawn with it, under the dialogs that come later.
    void CanvasTo3D();

    /// False while it is hidden.
    bool IsOpened() const;
    bool IsClosing() const { return closing; }
    virtual bool IsPopUp() const { return false; }

    /// A pop-up has closed over it. Only the first of the open dialogs is told.
    virtual void OnFocus() {}
    virtual void UpdateView() {}

    float animationDuration;           ///< seconds; 0 for no fade
    Ref<Node> onFocusBackSelectButton; ///< without one, the selection starts where the layout says `Focused`

protected:
    virtual void OnEnableDialog() {}
    virtual void OnDisableDialog() {}
    /// It was hidden and is back.
    virtual void OnShow() {}
    /// After the opener's close action.
    virtual void OnDialogClose() {}

    UiGroup& Group() const;

private:
    friend class DialogManager;
    friend class IDialogManager;

    static void Deliver(auto& dialog, auto&&... args) { dialog.OnOpen(std::forward<decltype(args)>(args)...); }

    void OnEnable() final { OnEnableDialog(); }
    void OnDisable() final { OnDisableDialog(); }

    void Open(Action whenClosed);
    /// It starts transparent, to fade in, and already keeps the pointer from what lies behind.
    void DeactivateDialogOnStart();
    Task<> FadeIn();
    Task<> FadeOut();
    /// After the fade, and a moment more when there was one.
    void DestroyDialog();
    Task<> FadeTo(float alpha);

    Action onClose;
    Task<> fade;
    bool opened = false;
    bool closing = false;
};

/// The newest screen that stands over the others and takes their keys, in real time. A key pressed before it opened
/// was meant for what stood there before; one that confirms, pressed before it has faded in, was pressed unseen.
struct CoveringScreen {
    double openedAt = -infinity;
    double shownAt = -infinity;
};
CoveringScreen NewestCoveringScreen();

} // namespace game
