/*
 * Keeps the player's chat channels between screens: it joins and closes them, counts unread lines
 * and remembers which one is current. An open channel stands in chatChannels for lookup and in
 * places for its order, and the two change together, so an id from ChatIds can be looked up with
 * Find. Incoming lines enter at OnNewMessageAction, which passes those of the current channel to a
 * single callback and counts those of other open channels. Start must run before a new connection
 * can bring the open channels back.
 */
#include "game/multiplayer/chat/chats_context.h"

#include "engine/base/log.h"

namespace game {
namespace {

Task<std::shared_ptr<ChatChannelController>> Join(std::shared_ptr<ChatChannelController> controller) {
    co_return co_await controller->TryConnect() ? controller : nullptr;
}

} // namespace

ChatsContext::ChatsContext(ChatConfig config) : Config(std::move(config)), service(Services::Get<ChatService>()) {}

void ChatsContext::Start() {
    service->onConnected.Subscribe(Bind(this, &ChatsContext::RejoinAll));
}

std::vector<std::string> ChatsContext::ChatIds() const {
    std::vector<std::string> ids;
    std::ranges::copy_if(places, std::back_inserter(ids), [](const std::string& id) { return !id.empty(); });
    return ids;
}

std::shared_ptr<ChatChannelController> ChatsContext::Find(std::string_view chatId) const {
    const auto found = chatChannels.find(chatId);
    return found == chatChannels.end() ? nullptr : found->second;
}

Task<std::shared_ptr<ChatChannelController>> ChatsContext::TryConnectToChat(std::string chatId) {
    if (auto open = Find(chatId))
        co_return open;
    if (const auto underWay = joining.find(chatId); underWay != joining.end())
        co_return co_await Task(underWay->second);

    const auto controller = std::make_shared<ChatChannelController>(
        chatId, Config, service,
        ChatChannelController::NewMessageCallback(Bind(this, &ChatsContext::OnNewMessageAction)).Weak());
    const auto join = Join(controller);
    // The task is stored before this coroutine waits on it, so a second call for the same id
    // awaits that task and makes no second controller. The entry goes after a failed join too, so
    // a later call can try again.
    joining.emplace(chatId, join);
    const std::shared_ptr<ChatChannelController> joined = co_await Task(join);
    joining.erase(chatId);
    if (!joined)
        co_return nullptr;
    chatChannels.emplace(chatId, joined);
    // With "main", "a" and "b" open, closing "a" empties index 1 and puts 1 in freed; opening "c"
    // then fills index 1, and the order reads "main", "c", "b".
    if (freed.empty()) {
        places.push_back(chatId);
    } else {
        places[freed.back()] = chatId;
        freed.pop_back();
    }
    if (!CurrentChatChannel)
        CurrentChatChannel = joined;
    co_return joined;
}

Task<std::shared_ptr<ChatChannelController>> ChatsContext::SwitchChat(std::string chatId) {
    auto controller = co_await TryConnectToChat(chatId);
    if (controller)
        SetCurrentChat(chatId);
    co_return controller;
}

void ChatsContext::SetCurrentChat(std::string_view chatId) {
    if (auto found = Find(chatId)) {
        CurrentChatChannel = std::move(found);
        CurrentChatChannel->unread = 0;
    }
}

void ChatsContext::DisconnectOrCloseChat(const std::string& chatId) {
    if (chatId == GeneralChatID)
        return;
    if (const auto found = chatChannels.find(chatId); found != chatChannels.end()) {
        found->second->CloseConnection();
        if (CurrentChatChannel == found->second)
            CurrentChatChannel = nullptr;
        chatChannels.erase(found);
        const auto place = std::ranges::find(places, chatId);
        // The string is emptied, not erased, because erasing would shift the later ids and make
        // the indexes already in freed wrong.
        place->clear();
        freed.push_back(place - places.begin());
    }
    GetAnyActiveChat();
}

std::shared_ptr<ChatChannelController> ChatsContext::GetAnyActiveChat() {
    if (const std::vector<std::string> ids = ChatIds(); !CurrentChatChannel && !ids.empty())
        CurrentChatChannel = Find(ids.front());
    return CurrentChatChannel;
}

bool ChatsContext::SendMessageToCurrentChat(std::string text) {
    if (!CurrentChatChannel)
        return false;
    CurrentChatChannel->SendMessage(std::move(text));
    return true;
}

bool ChatsContext::IsMaxActiveChats() const {
    return std::ranges::all_of(Config.DefaultChannels(),
                               [&](const ChatButtonData& channel) { return chatChannels.contains(channel.ChatID); });
}

void ChatsContext::OnNewMessageAction(const std::string& chatId, const ChatShortMsg& line) {
    // A line of the current channel does not raise OnChange, so the screen can add that one line
    // without building its log again.
    if (!CurrentChatChannel || CurrentChatChannel->ChatID() != chatId) {
        if (const auto other = Find(chatId)) {
            ++other->unread;
            OnChange(*this);
        }
        return;
    }
    if (OnCurrentChatMessageReceived)
        OnCurrentChatMessageReceived(line);
}

// ChatIds returns a copy, so the loop stays valid if channels open or close during a wait. Find is
// asked for each id in turn because its channel may be closed by then.
Task<> ChatsContext::RejoinAll() {
    // Channels joined on a socket that has closed are not joined on the new one until they join again.
    for (const std::string& chatId : ChatIds())
        if (const auto controller = Find(chatId))
            co_await controller->TryConnect();
    OnChange(*this);
}

} // namespace game
