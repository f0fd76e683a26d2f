#pragma once

#include "game/core/contexts/game_context.h"
#include "game/multiplayer/chat/chats_context.h"
#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/kit/item_template.h"

namespace game {

class ScrollView;

/// One line of a channel: who, when, and what, each shown as the plain text it is.
class ChatLineView final : public Component {
public:
    static void Layout(ChatLineView& row);
    void Init(const ChatShortMsg& line);
    /// Opens the profile of whoever wrote it.
    void OpenSender() const;

    UID senderId;
    Ref<UiText> sender;
    Ref<UiText> time;
    Ref<UiText> message;
};

/// A tab of an open channel, with its unread lines.
class ChatTabView final : public Component {
public:
    static void Layout(ChatTabView& tab);
    void Init(const std::string& title, int unread, bool current, Action onSelect);
    void Select() const { onSelect(); }

    Ref<UiText> label;
    Ref<Node> unreadBadge;
    Ref<UiText> unreadCount;
    Ref<Node> currentMark;

private:
    Action onSelect;
};

/// The chat: the open channels as tabs, the current one's lines with the newest at the bottom, and a line to write.
class ChatDialog final : public BaseDialogWithContext<GameContext> {
public:
    /// Opens the channel, "main" unless another is named.
    void OnOpen(std::string chatId = ChatsContext::GeneralChatID);
    void OnDialogClose() override;

    Task<> SelectChat(std::string chatId);
    void CloseCurrentChat();
    void SendMessageHandle();
    void ToggleAddList();
    void OpenChatSettings();
    void SetPreviewChatVisibilitySetting(bool visible);
    /// The settings first, then the list of channels to open, then the chat itself.
    void BackButtonActions() override;

    /// The chats of the run, made the first time that anybody asks.
    static std::shared_ptr<ChatsContext> ChatsOf(GameContext& game);

    ItemTemplate<ChatLineView> lineTemplate;
    ItemTemplate<ChatTabView> tabTemplate;
    Ref<Node> lines;
    Ref<Node> tabs;
    Ref<Node> addList;
    Ref<Node> addListPanel;
    Ref<engine::TextField> input;
    Ref<UiText> status;
    Ref<engine::ScrollView> scroll;
    Ref<Node> newChatButton;
    Ref<Node> closeChatButton;
    Ref<Node> chatSettingsWidget;
    Ref<engine::Toggle> previewChatVisibleToogle;

private:
    void OnChatsChanged(ChatsContext& chats);
    void OnNewMessageReceived(const ChatShortMsg& line);
    void UpdateChatTabsView();
    void UpdateChatHistoryView();
    void UpdateAddList();
    /// The channel of the player's club, which only its members may open; none without a club.
    std::optional<ChatButtonData> ClubChannel() const;
    /// A club channel stays open only while the player is in that club.
    void CloseChannelsOfFormerClubs();
    void ScrollToBottom();

    std::shared_ptr<ChatsContext> chats;
    Action untrack;
};

} // namespace game
