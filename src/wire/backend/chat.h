#pragma once

#include "wire/ids.h"

#include <vector>

namespace wire {

/// The kinds of channel, told by the id alone: "main"; "club#" and a club's name, for its members only;
/// "group#..." and "game#...", open to all; and a private conversation of two players, their two UIDs joined by ':'
/// with the smaller first (`PrivateChannelId`), for those two only.
enum class ChatType {
    CHAT_TYPE_PUBLIC = 0,
    CHAT_TYPE_GROUP = 2,
    CHAT_TYPE_PRIVATE = 4,
    CHAT_TYPE_CLUB = 8,
    CHAT_TYPE_GAME = 16
};

inline constexpr std::string_view mainChatId = "main";
inline constexpr std::string_view chatClubPrefix = "club#";
inline constexpr std::string_view chatGroupPrefix = "group#";
inline constexpr std::string_view chatGamePrefix = "game#";
inline constexpr char chatPrivateSeparator = ':';

/// The smaller UID, ':', the larger, comparing ids of digits alone as numbers and any others as texts; the same
/// whichever is given first.
std::string PrivateChannelId(const UID& a, const UID& b);
/// The kind of the channel an id names, or none when the id is not of the scheme.
std::optional<ChatType> ChatTypeOf(std::string_view channelId);

/// A player in a channel or a party.
struct UserPresence {
    UID userId;
    std::string username;
    std::string status; ///< empty unless the player set one

    void Describe(Fields& fields);
};

/// Game, kind ChatJoin: enter a channel, answered by a `ChatChannel`. Joining one already joined answers the same.
/// Refused with NotAllowed for a club or private channel that is not the caller's.
struct ChatJoin {
    std::string target;      ///< the channel id
    bool persistence = true; ///< the line is kept in the channel's history; the server keeps every line
    bool hidden = false;     ///< the player is not announced to the others in the channel

    void Describe(Fields& fields);
};

/// Server, kind ChatChannel: a channel joined. `id` and `roomName` are both the `target`; the other requests name `id`.
struct ChatChannel {
    std::string id;
    std::string roomName;
    ChatType type = ChatType::CHAT_TYPE_PUBLIC;
    std::vector<UserPresence> presences; ///< who is in it now, the caller included unless hidden
    UserPresence self;

    void Describe(Fields& fields);
};

/// Game, kind ChatLeave: answered by Ack, also for a channel not joined.
struct ChatLeave {
    std::string channelId;

    void Describe(Fields& fields);
};

/// Game, kind ChatWrite: a line to a joined channel, answered by a `ChatMessageAck`. The content is a JSON object
/// whose first member's value is the text: `{"<username>": "text"}`. It is stored and passed on as sent, but its
/// text must be fit to show (no control characters, so no line breaks either) and the whole is at most
/// `BackendLimits::largestChatContent` bytes. The sender is always the socket's own player, whatever the content
/// says. In a private channel, a player who has blocked the other neither writes nor receives there.
struct ChatWrite {
    std::string channelId;
    std::string content;

    void Describe(Fields& fields);
};

/// Server, kind ChatWritten.
struct ChatMessageAck {
    std::string channelId;
    std::string messageId;
    int64_t code = 0; ///< the line's number in its channel, rising
    DateTime createTime;

    void Describe(Fields& fields);
};

/// Server: a line of a channel, as an event of kind ChatMessage and in a `ChatMessageList`.
struct ChatMessage {
    std::string channelId;
    std::string messageId;
    int64_t code = 0;     ///< rising within the channel
    UID senderId;         ///< set by the server
    std::string username; ///< the sender's nickname when the line was written, set by the server
    std::string content;  ///< as it was sent
    DateTime createTime;
    bool persistent = true;

    void Describe(Fields& fields);
};

/// Game, kind ChatHistory: a joined channel's last lines, answered by a `ChatMessageList`, newest first unless
/// `forward`. At most `BackendLimits::largestPage`; the server keeps `BackendLimits::historyKept` per channel.
struct ChatHistoryQuery {
    std::string channelId;
    int limit = 10;
    bool forward = false;

    void Describe(Fields& fields);
};

/// Server, kind ChatMessages.
struct ChatMessageList {
    std::vector<ChatMessage> messages;

    void Describe(Fields& fields);
};

/// Server event, kind ChannelPresence: sent to the others in a channel when someone joins or leaves it, and when a
/// socket that had joined it closes.
struct ChannelPresenceEvent {
    std::string channelId;
    std::vector<UserPresence> joins;
    std::vector<UserPresence> leaves;

    void Describe(Fields& fields);
};

} // namespace wire
