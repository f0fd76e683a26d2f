#pragma once

#include "engine/ui/controls/button.h"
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
    /// Opens the profile of whoever wrote it, by `SenderOpener`.
    void OpenSender() const;
    /// How a player's profile opens from a line. The profile screens stand above the chat and set it; until they do,
    /// a click on a line does nothing.
    static Callback<UID>& SenderOpener();

    UID senderId;
    Ref<UiText> text; ///< the time, the sender and the message, on one line
};

/// A tab of an open channel: a click shows it; the current one's close button closes it, unless it is "main".
class UIChatChannelButton final : public Component {
public:
    static void Layout(UIChatChannelButton& tab);
    void Init(Callback<const std::string&> selected, Callback<const std::string&> closed, std::string chatId,
              const std::string& title);
    /// Marks the tab as the one shown, and only then offers to close it. Its lines are read then.
    void ActiveChannel(bool active);
    /// Lines came while the channel was not shown.
    void NewMessageEvent(int unread);
    void NotificationIconShowOrHide(bool show);
    void OnSelect() const;
    void OnCloseSelected() const;
    void Dispose();

    const std::string& ChatID() const { return chatID; }
    bool IsActive() const { return toggleImage->IsActive(); }

    Ref<UiText> label;
    Ref<Node> notificationIcon;
    Ref<UiText> unreadCount;
    Ref<Node> toggleImage;
    Ref<Node> closeBtn;

private:
    std::string chatID;
    Callback<const std::string&> onChatSelected;
    Callback<const std::string&> onChatClosed;
};

/// The row of open channels.
class UISelectChatChanelWidget final : public Component {
public:
    /// What a tab shows.
    struct Channel {
        std::string chatId;
        std::string title;
        int unread = 0;
    };

    static void Layout(UISelectChatChanelWidget& widget);
    void Init(Callback<const std::string&> selected, Callback<const std::string&> closed);
    /// One tab for each channel, in order, the current one active.
    void UpdateChatTabsList(const std::vector<Channel>& channels, std::string_view currentId);
    /// Only this tab is active.
    void SelectChatButtonItem(UIChatChannelButton& tab);
    /// One more tab at the end, active; `mark` shows that it has news.
    UIChatChannelButton& AddNewChatTab(const Channel& channel, bool mark);

    ItemTemplate<UIChatChannelButton> tabTemplate;
    Ref<Node> channelsContent;
    std::vector<Ref<UIChatChannelButton>> spawnedButtons;

private:
    UIChatChannelButton& InstantiateChatSelector(const Channel& channel);
    void OnChatItemSelected(const std::string& chatId);
    void OnChatItemClosed(const std::string& chatId);

    Callback<const std::string&> onChatSelected;
    Callback<const std::string&> onChatClosed;
};

/// A channel that may be opened.
class AddNewChatItemView final : public Component {
public:
    static void Layout(AddNewChatItemView& row);
    void Init(Callback<AddNewChatItemView&> selected, std::string chatId, ChatType type, const std::string& title);
    void OnPointerClick();
    void Dispose();

    const std::string& ChatID() const { return chatID; }
    ChatType Type() const { return type; }

    Ref<UiText> label;

private:
    Callback<AddNewChatItemView&> onSelected;
    std::string chatID;
    ChatType type = ChatType::CHAT_TYPE_PUBLIC;
};

/// The channels that are not open yet, to open one.
class AddNewChatWidget final : public Component {
public:
    static void Layout(AddNewChatWidget& widget);
    void Init(Callback<const std::string&> selected);
    /// The configured channels that are not open, in their order.
    void UpdateChatList(const std::vector<std::string>& openIds, const std::vector<ChatButtonData>& channels);
    /// Opens the row's channel and puts the list away.
    void OnChatItemSelect(AddNewChatItemView& row);
    void CloseWindow();

    ItemTemplate<AddNewChatItemView> itemTemplate;
    Ref<Node> spawnedItemsContent;
    Ref<UiText> emptyText;

private:
    Callback<const std::string&> CallbackOnChatSelected;
};

/// The chat's own settings.
class ChatSettingsWidget final : public Component {
public:
    static void Layout(ChatSettingsWidget& widget);
    void OnToggled(bool on) {
        if (onPreviewChanged)
            onPreviewChanged(on);
    }

    Ref<engine::Toggle> previewChatVisibleToogle;
    Callback<bool> onPreviewChanged;
};

/// The current channel's lines, newest at the bottom, and the line to write.
struct ChatView {
    /// One more line at the bottom.
    void WriteMessage(const ChatShortMsg& line);
    void ClearChatHistory() const;
    void ClearMessageInput() const;
    /// Keeps the newest line in sight.
    void RefreshContentLayout() const;

    ItemTemplate<ChatLineView> lineTemplate;
    Ref<Node> chatView;
    Ref<engine::TextField> input;
    Ref<engine::ScrollView> scroll;
};

/// The chat: the open channels as tabs, the current one's lines with the newest at the bottom, and a line to write.
class ChatDialog final : public BaseDialogWithContext<GameContext> {
public:
    /// Opens the channel, "main" unless another is named.
    void OnOpen(std::string chatId = ChatsContext::GeneralChatID);
    void OnDialogClose() override;

    /// Shows the channel, joining it first if need be.
    Task<> OnChatSelected(std::string chatId);
    /// Closes the channel, and shows "main" again.
    void OnChatClosed(std::string chatId);
    void SendMessageHandle();
    void ShowAddNewChatWidget();
    void OpenChatSettings();
    void SetPreviewChatVisibilitySetting(bool visible);
    /// The settings first, then the list of channels to open, then the chat itself.
    void OnBackButtonAction();
    void BackButtonActions() override { OnBackButtonAction(); }

    /// The chats of the run, made the first time that anybody asks.
    static std::shared_ptr<ChatsContext> CreateChatContextOrGet(GameContext& game);

    ChatView chatUI;
    Ref<UISelectChatChanelWidget> chatTabsWidget;
    Ref<AddNewChatWidget> addNewChatWindow;
    Ref<ChatSettingsWidget> chatSettingsWidget;
    Ref<engine::Button> NewChatButton;
    Ref<UiText> status;

private:
    void OnChatContextChanged(ChatsContext& chats);
    void OnNewMessageReceived(const ChatShortMsg& line);
    void SetSettingsToggle();
    void SetInteractableNewChatButton();
    void UpdateChatTabsView();
    void UpdateChatHistoryView();
    /// The configured channels, and the player's club's.
    std::vector<ChatButtonData> Channels() const;
    /// The channel of the player's club, which only its members may open; none without a club.
    std::optional<ChatButtonData> ClubChannel() const;
    /// A club channel stays open only while the player is in that club.
    void CloseChannelsOfFormerClubs();

    std::shared_ptr<ChatsContext> chats;
    Action UntrackChatContext;
};

} // namespace game
