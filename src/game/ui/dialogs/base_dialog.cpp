#include "game/ui/dialogs/base_dialog.h"

#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/ui/events/focus.h"
#include "engine/ui/events/focus_scope.h"
#include "engine/ui/graphics/camera_slot.h"
#include "game/ui/helpers/ui_3d_camera.h"
#include "game/ui/helpers/ui_helpers.h"
#include "game/ui/theme/theme.h"

namespace game {
namespace {

constexpr float lingerAfterFade = 0.1f; // seconds

CoveringScreen newestScreen;
long newestScreenFrame = 0;

/// A game stopped by a slow-motion control still crawls, but a fade in its time would never end.
bool IsGameStill() {
    constexpr float stillScale = 0.01f;
    return Time::Scale() < stillScale;
}

} // namespace

CoveringScreen NewestCoveringScreen() {
    // Frames count from 0 again in a new run of the game, whose clocks start again too.
    return Time::FrameCount() >= newestScreenFrame ? newestScreen : CoveringScreen();
}

BaseDialog::BaseDialog() : animationDuration(theme::fadeDuration) {}

UiGroup& BaseDialog::Group() const {
    return GetNode().GetOrAddComponent<UiGroup>();
}

bool BaseDialog::IsOpened() const {
    return opened && IsOpen(Group());
}

void BaseDialog::Open(Action whenClosed) {
    GetNode().SetActive(true);
    onClose = std::move(whenClosed);
    if (!std::exchange(opened, true))
        DeactivateDialogOnStart();
    fade.Stop();
    fade = FadeIn();
    // A display over the driving takes none of the keys of what stands behind it.
    if (!GetNode().GetComponentsInChildren<FocusScope>().empty()) {
        newestScreen = {Time::UnscaledNow(), Time::UnscaledNow() + animationDuration};
        newestScreenFrame = Time::FrameCount();
    }
    SetFocusBack();
}

void BaseDialog::DeactivateDialogOnStart() {
    HideGroup(Group());
    Group().blocksPointer = true; // the second half of a double click must not reach what lies behind
}

void BaseDialog::Close() {
    if (IsDestroyed() || std::exchange(closing, true))
        return;
    const auto held = Share(this);
    Guarded(std::exchange(onClose, nullptr));
    Guarded([this] { OnDialogClose(); });
    if (IsDestroyed())
        return;

    Group().interactable = false;
    Group().blocksPointer = false;
    for (const Ref<FocusScope>& scope : GetNode().GetComponentsInChildren<FocusScope>())
        scope->SetEnabled(false);
    fade.Stop();
    fade = FadeOut();
}

void BaseDialog::BackButtonActions() {
    if (!HeedsBack())
        return;
    LogInfo(" dialog : {}", GetNode().name);
    Close();
}

void BaseDialog::Show(bool withEnabling) {
    if (closing)
        return;
    fade.Stop();
    ShowGroup(Group(), withEnabling);
    OnShow();
}

void BaseDialog::Hide(bool withDisabling) {
    if (closing)
        return;
    fade.Stop();
    HideGroup(Group(), withDisabling);
}

void BaseDialog::SetFocusBack() {
    if (onFocusBackSelectButton)
        Focus::Get().Select(onFocusBackSelectButton);
}

void BaseDialog::CanvasTo3D() {
    UI3DCamera(true);
    GetNode().GetOrAddComponent<CameraSlot>();
}

Task<> BaseDialog::FadeIn() {
    co_await FadeTo(1);
    ShowGroup(Group());
}

Task<> BaseDialog::FadeOut() {
    co_await FadeTo(0);
    DestroyDialog();
}

void BaseDialog::DestroyDialog() {
    if (!IsDestroyed())
        GetNode().Destroy(animationDuration > 0 && !IsGameStill() ? lingerAfterFade : 0);
}

Task<> BaseDialog::FadeTo(float alpha) {
    // A paused game ends the fade at once, or the dialog that paused it would never be seen.
    const float start = Group().alpha;
    for (float elapsed = 0; elapsed < animationDuration && !IsGameStill(); elapsed += Time::Delta()) {
        Group().alpha = Lerp(start, alpha, elapsed / animationDuration);
        co_await NextFrame();
    }
    Group().alpha = alpha;
}

} // namespace game
