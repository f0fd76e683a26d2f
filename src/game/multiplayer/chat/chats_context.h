#pragma once

#include "game/core/contexts/data_context.h"
#include "game/multiplayer/chat/chat_channel_controller.h"

namespace game {

/// The player's open channels and the one shown, for the whole run. Screens track it: a change means that the
/// channels, or the lines of the current one after joining again, have changed.
class ChatsContext final : public BaseDataContext {
public:
    static constexpr char GeneralChatID[] = "main";

    explicit ChatsContext(ChatConfig config);

    /// Once, when it is attached: from then on, open channels join again on every new socket.
    void Start();

    /// In the order opened, except that a channel opened after others were closed takes the place of the one closed
    /// last.
    std::vector<std::string> ChatIds() const;
    std::shared_ptr<ChatChannelController> Find(std::string_view chatId) const;

    /// The open channel, or the one joined now. A second call for an id whose join is under way waits for that one.
    Task<std::shared_ptr<ChatChannelController>> TryConnectToChat(std::string chatId);
    /// The same, and the channel becomes the current one.
    Task<std::shared_ptr<ChatChannelController>> SwitchChat(std::string chatId);
    /// An id that is not open changes nothing.
    void SetCurrentChat(std::string_view chatId);
    /// "main" stays open.
    void DisconnectOrCloseChat(const std::string& chatId);
    std::shared_ptr<ChatChannelController> GetAnyActiveChat();
    /// False without a current channel; otherwise the line goes out in the background.
    bool SendMessageToCurrentChat(std::string text);
    bool IsMaxActiveChats() const;

    const ChatConfig Config;
    std::shared_ptr<ChatChannelController> CurrentChatChannel;
    /// New lines of the current channel, for the panel.
    Callback<const ChatShortMsg&> OnCurrentChatMessageReceived;

private:
    void OnNewMessageAction(const std::string& chatId, const ChatShortMsg& line);
    Task<> RejoinAll();

    std::shared_ptr<ChatService> service;
    std::vector<std::string> places; ///< the open ids, and an empty one where a channel was closed
    std::vector<size_t> freed;       ///< the empty places, the latest last
    std::map<std::string, std::shared_ptr<ChatChannelController>, std::less<>> chatChannels;
    std::map<std::string, Task<std::shared_ptr<ChatChannelController>>, std::less<>> joining;
};

} // namespace game
