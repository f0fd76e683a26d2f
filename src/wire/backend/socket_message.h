#pragma once

#include "wire/ids.h"

#include <optional>

namespace wire {

/// Every frame on the backend socket is one text frame holding one `SocketEnvelope`.
///
/// The socket is "GET /backend/socket" upgraded to a WebSocket on the server's own port, with the
/// `BackendSession::token` as "Authorization: Bearer ..." (or, for a client that cannot set headers, as the query
/// "?token=..."). A player has one socket: a second one closes the first. Either side may send a ping frame; the
/// server drops a socket that has been silent for `BackendLimits::idleSeconds`.
///
/// A request of the game carries a `cid` of its own choosing; the server answers it with one envelope of the same
/// `cid`: the kind named below, or `Error`. An event of the server has no `cid`. Requests are answered in the order
/// they came.
enum class SocketMessageKind {
    Error, ///< server: the answer to a request that failed, or a fault of the socket itself; body `SocketError`
    Ack,   ///< server: the answer to a request that has nothing to return; no body
    Ping,  ///< game: keeps a quiet socket open; answered by Pong
    Pong,  ///< server

    Account, ///< game: who the socket's session is; answered by Account with a `BackendUser`

    ChatJoin,        ///< game: `ChatJoin`; answered by ChatChannel
    ChatChannel,     ///< server: `ChatChannel`, with who is in it
    ChatLeave,       ///< game: `ChatLeave`; answered by Ack
    ChatWrite,       ///< game: `ChatWrite`; answered by ChatWritten, and the line goes to all in the channel
    ChatWritten,     ///< server: `ChatMessageAck`
    ChatHistory,     ///< game: `ChatHistoryQuery`; answered by ChatMessages
    ChatMessages,    ///< server: `ChatMessageList`
    ChatMessage,     ///< server event: `ChatMessage`, a new line of a channel the player has joined
    ChannelPresence, ///< server event: `ChannelPresenceEvent`, players joining or leaving a joined channel

    PartyCreate,   ///< game: `PartyCreate`; answered by Party, the caller leading it
    PartyJoin,     ///< game: `PartyRef`; answered by Ack, then a Party event with the party joined
    PartyLeave,    ///< game: `PartyRef`; answered by Ack
    PartyRemove,   ///< game: `PartyMember`, the leader only; answered by Ack
    PartyPromote,  ///< game: `PartyMember`, the leader only; answered by Ack
    Party,         ///< server: `Party`, as answer to PartyCreate and as the event of a party joined
    PartyPresence, ///< server event: `PartyPresenceEvent` to the members
    PartyLeader,   ///< server event: `PartyLeaderEvent` to the members
    PartyClose,    ///< server event: `PartyRef`, the party is gone (its last member left, or the player was removed)

    Rpc,          ///< game: `Rpc` naming a server procedure; answered by Rpc with its reply payload
    Notification, ///< server event: `Notification`, such as an invitation into a party

    LeaderboardWrite,  ///< game: `LeaderboardWrite`; answered by LeaderboardRecord with the record as it now stands
    LeaderboardRecord, ///< server: `LeaderboardRecord`
    LeaderboardList,   ///< game: `LeaderboardQuery`; answered by LeaderboardRecords
    LeaderboardAround, ///< game: `LeaderboardQuery`, records around the caller's own; answered by LeaderboardRecords
    LeaderboardRecords ///< server: `LeaderboardRecordList`
};

struct SocketEnvelope {
    SocketMessageKind kind = SocketMessageKind::Error;
    std::optional<int64_t> cid; ///< the game's request number; absent in events
    Json body;                  ///< the record that the kind names; absent when it names none

    void Describe(Fields& fields);
};

/// Why a request failed. The socket stays open unless the code says otherwise.
struct SocketError {
    enum class Code {
        BadInput,     ///< the frame or its body could not be read, or a value was out of bounds
        NotAllowed,   ///< not the caller's to do: a channel they are not in, a party they do not lead
        NotFound,     ///< no such channel, party, procedure or leaderboard
        TooFast,      ///< more requests than the socket may send; wait a moment
        SessionEnded, ///< the session expired or another socket took over; the socket closes
        ServerFault,
    };

    Code code = Code::ServerFault;
    std::string message;

    void Describe(Fields& fields);
};

/// A backend user: the player, under the nickname that others see.
struct BackendUser {
    UID userId;
    std::string username;

    void Describe(Fields& fields);
};

/// The bounds of one socket. The game may rely on them; the server's documentation lists them too.
struct BackendLimits {
    static constexpr size_t largestFrame = 16 << 10; ///< bytes of one frame from the game
    static constexpr int requestsPerSecond = 20;     ///< on average, with bursts of `requestBurst`
    static constexpr int requestBurst = 40;
    static constexpr int idleSeconds = 90;                ///< a socket silent for longer is closed
    static constexpr size_t largestChatContent = 2 << 10; ///< bytes of a chat line's content
    static constexpr int historyKept = 200;               ///< lines of each channel kept on the server
    static constexpr int largestPage = 100;               ///< of history or of a leaderboard
    static constexpr int mostChannels = 16;               ///< joined at once by one socket
    static constexpr int mostPartySize = 8;
};

} // namespace wire
