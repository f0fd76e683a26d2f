#pragma once

#include "engine/scene/component.h"
#include "game/multiplayer/chat/chats_context.h"

namespace engine {
class UiText;
}

namespace game {

/// The latest line of the current channel, on the hub, unless the player has turned the preview off.
class ChatPreviewWidget final : public Component {
public:
    static void Layout(ChatPreviewWidget& widget);

    Ref<UiText> line;

private:
    void Update() override;
    void ShowPreviewChat(const ChatShortMsg& last);
    void HidePreviewChat();

    size_t shownCount = 0;
    bool shownVisible = true;
    std::shared_ptr<ChatChannelController> shownChannel;
};

} // namespace game
