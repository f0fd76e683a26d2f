/*
 * Builds and classifies chat channel ids, and describes the fields of the chat messages. A private
 * id is made by ordering two UIDs and joining them, so both players arrive at one channel. Going
 * the other way, the kind is read from the text of the id alone, without asking whether the
 * channel exists.
 */
#include "wire/backend/chat.h"

#include <algorithm>

namespace wire {

namespace {

/// Ids of digits alone compare as the numbers they are, so that 9 comes before 10; any others as texts.
bool Before(std::string_view a, std::string_view b) {
    const auto isNumber = [](std::string_view id) {
        return !id.empty() && std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!isNumber(a) || !isNumber(b))
        return a < b;
    // Leading zeros would spoil a comparison by length. An id of zeros alone becomes empty and so
    // sorts before any other number.
    const auto significant = [](std::string_view id) {
        const size_t first = id.find_first_not_of('0');
        return first == id.npos ? std::string_view() : id.substr(first);
    };
    a = significant(a);
    b = significant(b);
    // Without leading zeros the longer number is the larger, and equal lengths compare digit by
    // digit. "9" against "10" is size 1 against 2, so 9 comes first. Nothing is converted to an
    // integer, so ids of any length work.
    return std::pair(a.size(), a) < std::pair(b.size(), b);
}

} // namespace

std::string PrivateChannelId(const UID& a, const UID& b) {
    std::string low = a.ToString();
    std::string high = b.ToString();
    if (Before(high, low))
        std::swap(low, high);
    return low + chatPrivateSeparator + high;
}

std::optional<ChatType> ChatTypeOf(std::string_view channelId) {
    // Something must follow the prefix: "club#" alone names no channel.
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
    // Reached only after the prefixes, so "club#a:b" is a club and not a private chat. It takes
    // exactly one separator with text on both sides: "12:34" passes, while ":34", "12:" and
    // "1:2:3" give no type.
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
