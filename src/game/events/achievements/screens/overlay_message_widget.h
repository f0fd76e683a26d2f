#pragma once

#include "engine/async/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ui/dialogs/ui_base_widget.h"

#include <deque>

namespace game {

/// A toast: it grows in, stays a while and shrinks away. Messages queue, so that they never cover each other.
class OverlayMessageWidget : public UIBaseWidget {
public:
    struct MessageData {
        Sprite icon;
        std::string name;
        std::string description;
        // What the buttons of a message with a choice do, while this message is the one shown.
        Action onAccept;
        Action onCancel;
    };

    static void Layout(OverlayMessageWidget& widget);

    virtual void ShowMessage(Sprite icon, std::string name, std::string description);
    void AddToQueue(MessageData messageData) { overlayMessages.push_back(std::move(messageData)); }
    void CheckProcessingAndStartQueue();
    bool IsProcessingQueue() const { return isProcessingQueue; }

    Ref<UiImage> icon;
    Ref<UiText> name;
    Ref<UiText> description;
    float delaySeconds = 5;     ///< that a message stays
    float animationSeconds = 1; ///< that it takes to grow, and again to shrink

protected:
    virtual void DataAssignment(const MessageData& message);
    void OnEnable() override;

private:
    Task<> ProcessQueue();
    Tween StartAnimation();

    std::deque<MessageData> overlayMessages;
    bool isProcessingQueue = false;
    Tween animation;
};

/// A toast with a choice, such as an invitation. Either answer hides it; the queue runs on meanwhile.
class OverlayMessageWithActionWidget final : public OverlayMessageWidget {
public:
    static void Layout(OverlayMessageWithActionWidget& widget);

    void Init(Sprite icon, std::string name, std::string description, Action onAccept, Action onCancel);
    void Accept();
    void Cancel();

    Ref<Node> acceptButton;
    Ref<Node> cancelButton;

protected:
    void DataAssignment(const MessageData& message) override;

private:
    using UIBaseWidget::Init;

    Action onAcceptAction;
    Action onCancelAction;
};

} // namespace game
