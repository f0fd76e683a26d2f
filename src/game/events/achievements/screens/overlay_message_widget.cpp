/*
 * Shows messages one at a time. New ones join a queue, and a single `ProcessQueue` coroutine takes
 * the front one, fills the widget through the virtual `DataAssignment` and waits for the animation
 * before it goes on. The widget with buttons uses the same queue and overrides `DataAssignment` to
 * put the message's two actions in place as well.
 */
#include "game/events/achievements/screens/overlay_message_widget.h"

#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ui/kit/kit.h"

namespace game {
namespace {

// The body both widgets share. `below` is appended under the two texts in the same column, and a
// plain toast leaves it empty.
kit::Element Toast(OverlayMessageWidget& widget, kit::Elements below = {}) {
    using namespace kit;
    Elements lines{Label().Literal().Into(widget.name), Caption().Literal().Into(widget.description)};
    std::ranges::move(below, std::back_inserter(lines));
    return Row({Symbol(Icon::EmojiEvents, size::largeIcon).Accent().Into(widget.icon),
                Column(std::move(lines)).Gap(space::none).Width(size::card)})
        .Gap(space::loose)
        .Padding(space::loose, space::normal)
        .Background(color::panel, theme::radius::panel);
}

} // namespace

void OverlayMessageWidget::Layout(OverlayMessageWidget& widget) {
    kit::Build(widget, Toast(widget));
}

void OverlayMessageWidget::ShowMessage(Sprite picture, std::string title, std::string text) {
    AddToQueue({std::move(picture), std::move(title), std::move(text)});
    CheckProcessingAndStartQueue();
}

void OverlayMessageWidget::CheckProcessingAndStartQueue() {
    // A running loop tests the queue again after each message and so finds the new one itself. A
    // second loop would overwrite the message on screen.
    if (!isProcessingQueue)
        ProcessQueue();
}

void OverlayMessageWidget::DataAssignment(const MessageData& message) {
    icon->sprite = message.icon;
    name->SetText(message.name);
    description->SetText(message.description);
}

void OverlayMessageWidget::OnEnable() {
    // Zero size keeps the toast out of sight until `StartAnimation` grows it.
    GetNode().SetLocalScale(Vec3(0));
}

Task<> OverlayMessageWidget::ProcessQueue() {
    // Set before the first wait, so that a message arriving during an animation does not start
    // another loop.
    isProcessingQueue = true;
    while (!overlayMessages.empty()) {
        // Taken out of the queue before the wait, so the queue holds just the messages still to
        // come.
        const MessageData message = std::move(overlayMessages.front());
        overlayMessages.pop_front();
        DataAssignment(message);
        co_await StartAnimation();
    }
    isProcessingQueue = false;
}

Tween OverlayMessageWidget::StartAnimation() {
    // Ends an earlier sequence, since two of them would drive the same scale.
    animation.Kill();
    const auto scale = [this](float to) {
        return TweenValue(
            *this, [this] { return GetNode().LocalScale(); }, [this](Vec3 size) { GetNode().SetLocalScale(size); },
            Vec3(to), animationSeconds);
    };
    // With the default times a message takes 1 + 5 + 1 = 7 seconds, so three queued together take
    // about 21.
    return animation = Sequence(*this).Append(scale(1)).AppendInterval(delaySeconds).Append(scale(0));
}

void OverlayMessageWithActionWidget::Layout(OverlayMessageWithActionWidget& widget) {
    using namespace kit;
    Build(widget, Toast(widget, {Row({
                                    Button("Decline", Icon::Close)
                                        .Small()
                                        .Into(widget.cancelButton)
                                        .OnClick(&OverlayMessageWithActionWidget::Cancel),
                                    Button("Accept", Icon::Check)
                                        .Small()
                                        .Primary()
                                        .Into(widget.acceptButton)
                                        .OnClick(&OverlayMessageWithActionWidget::Accept),
                                })}));
}

void OverlayMessageWithActionWidget::Init(Sprite picture, std::string title, std::string text, Action onAccept,
                                          Action onCancel) {
    // An earlier answer has hidden the widget, so it is shown again before the message is queued.
    Show();
    AddToQueue({std::move(picture), std::move(title), std::move(text), std::move(onAccept), std::move(onCancel)});
    CheckProcessingAndStartQueue();
}

void OverlayMessageWithActionWidget::DataAssignment(const MessageData& message) {
    OverlayMessageWidget::DataAssignment(message);
    // Replaces the actions of the previous message, even with empty ones, so the buttons answer
    // for the message on screen.
    onAcceptAction = message.onAccept;
    onCancelAction = message.onCancel;
}

void OverlayMessageWithActionWidget::Accept() {
    // An empty action is allowed; the button then just hides the toast.
    if (onAcceptAction)
        onAcceptAction();
    Hide();
}

void OverlayMessageWithActionWidget::Cancel() {
    if (onCancelAction)
        onCancelAction();
    Hide();
}

} // namespace game
