#include "game/multiplayer/chat/screens/chat_preview_widget.h"

#include "engine/ui/graphics/ui_text.h"
#include "game/core/contexts/game_context.h"
#include "game/core/registry/registries.h"
#include "game/ui/kit/kit.h"

namespace game {

void ChatPreviewWidget::Layout(ChatPreviewWidget& widget) {
    using namespace kit;
    Build(widget, Column({Row({Symbol(Icon::Forum), Caption().Literal().OneLine().Into(widget.line)})
                              .Padding(space::normal, space::tight)
                              .Background(color::panel)
                              .Inactive()}));
}

void ChatPreviewWidget::Update() {
    const auto game = Container::Get<GameContext>();
    const auto chats = game ? game->TryGet<ChatsContext>() : nullptr;
    const auto channel = chats ? chats->CurrentChatChannel : nullptr;
    const size_t count = channel ? channel->RawMessages().size() : 0;
    // The setting counts too: turned off in the chat, the line goes at once, not with the next line that comes.
    const bool visible = ChatConfig::IsPreviewChatVisible();
    if (channel == shownChannel && count == shownCount && visible == shownVisible)
        return;
    shownChannel = channel;
    shownCount = count;
    shownVisible = visible;
    if (count > 0 && visible)
        ShowPreviewChat(channel->RawMessages().back());
    else
        HidePreviewChat();
}

void ChatPreviewWidget::ShowPreviewChat(const ChatShortMsg& last) {
    std::string text = last.SendFrom + ": " + last.Message;
    std::ranges::replace_if(text, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    line->SetText(std::move(text));
    // The row itself stays enabled, so that it keeps listening; only its look comes and goes.
    for (const Ref<Node>& child : GetNode().Children())
        child->SetActive(true);
}

void ChatPreviewWidget::HidePreviewChat() {
    line->SetText("");
    for (const Ref<Node>& child : GetNode().Children())
        child->SetActive(false);
}

} // namespace game
