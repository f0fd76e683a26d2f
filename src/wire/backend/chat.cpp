#include "wire/backend/chat.h"

namespace wire {

std::string PrivateChannelId(const UID& a, const UID& b) {
    std::string low = a.ToString();
    std::string high = b.ToString();
    if (high < low)
        std::swap(low, high);
    return low + chatPrivateSeparator + high;
}

std::optional<ChatType> ChatTypeOf(std::string_view channelId) {
    const auto named = [&](std::string_view prefix) {
        return channelId.starts_with(prefix) && channelId.size() > prefix.size();
    };
    if (channelId == mainChatId)
        return ChatType::CHAT_TYPE_PUBLIC;
    if (named(chatClubPrefix))
        return ChatType::CHAT_TYPE_CLUB;
    if (named(chatGroupPrefix))
        return ChatType::CHAT_TYPE_GROUP;
    if (named(chatGamePrefix))
        return ChatType::CHAT_TYPE_GAME;
    const size_t separator = channelId.find(chatPrivateSeparator);
    if (separator != channelId.npos && separator > 0 && separator + 1 < channelId.size() &&
        channelId.find(chatPrivateSeparator, separator + 1) == channelId.npos)
        return ChatType::CHAT_TYPE_PRIVATE;
    return std::nullopt;
}

void UserPresence::Describe(Fields& fields) {
    fields("userId", userId);
    fields("username", username);
    fields("status", status);
}

void ChatJoin::Describe(Fields& fields) {
    fields("target", target);
    fields("persistence", persistence);
    fields("hidden", hidden);
}

void ChatChannel::Describe(Fields& fields) {
    fields("id", id);
    fields("roomName", roomName);
    fields("type", type);
    fields("presences", presences);
    fields("self", self);
}

void ChatLeave::Describe(Fields& fields) {
    fields("channelId", channelId);
}

void ChatWrite::Describe(Fields& fields) {
    fields("channelId", channelId);
    fields("content", content);
}

void ChatMessageAck::Describe(Fields& fields) {
    fields("channelId", channelId);
    fields("messageId", messageId);
    fields("code", code);
    fields("createTime", createTime);
}

void ChatMessage::Describe(Fields& fields) {
    fields("channelId", channelId);
    fields("messageId", messageId);
    fields("code", code);
    fields("senderId", senderId);
    fields("username", username);
    fields("content", content);
    fields("createTime", createTime);
    fields("persistent", persistent);
}

void ChatHistoryQuery::Describe(Fields& fields) {
    fields("channelId", channelId);
    fields("limit", limit);
    fields("forward", forward);
}

void ChatMessageList::Describe(Fields& fields) {
    fields("messages", messages);
}

void ChannelPresenceEvent::Describe(Fields& fields) {
    fields("channelId", channelId);
    fields("joins", joins);
    fields("leaves", leaves);
}

} // namespace wire
