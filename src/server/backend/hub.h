#pragma once

#include "server/api/call.h"
#include "server/transport/http_server.h"
#include "wire/backend/party.h"
#include "wire/backend/socket_message.h"

#include <map>
#include <set>

/// Who is connected to the game backend, and in which channels and parties. It lives in memory only, on the
/// thread of transactions, so the handlers below need no lock: a request is one transaction that may read the
/// store and change the hub, and what it sends goes out only once the transaction is on disk.
namespace server::backend {

using wire::SocketError;
using wire::SocketMessageKind;
using wire::UserPresence;

/// A request turned down, answered with an Error of this code. Like any failure it undoes the transaction, so a
/// handler throws it before it changes the hub.
struct Refused {
    SocketError::Code code;
    std::string message;
};

inline void Check(bool condition, SocketError::Code code, std::string_view message) {
    if (!condition)
        throw Refused{code, std::string(message)};
}

/// A connected player. Their name is not kept here: it is read where it is shown, so a rename shows at once.
struct Peer {
    std::shared_ptr<WebSocket> socket;
    std::set<std::string> channels; ///< joined
    std::set<std::string> hidden;   ///< of those, the ones where the others were not told
};

struct PartyState {
    std::string id;
    bool open = true;
    int maxSize = 8;
    std::string leader;
    std::vector<std::string> members; ///< in the order they joined
    std::set<std::string> invited;    ///< may join while the party is closed
};

struct Hub {
    std::map<std::string, Peer> peers;                     ///< by player
    std::map<std::string, std::set<std::string>> channels; ///< players in each channel
    std::map<std::string, PartyState> parties;
    std::map<std::string, std::string> partyOf; ///< of each player in one
};

/// A connected player under the name they have now; one who is gone, by id alone.
UserPresence PresenceOf(Call& call, const Hub& hub, const std::string& player);

/// Frames to send once the transaction that made them is on disk.
class Outbox {
public:
    void To(const Hub& hub, const std::string& player, SocketMessageKind kind, Json body,
            std::optional<int64_t> cid = std::nullopt);
    void To(std::shared_ptr<WebSocket> socket, SocketMessageKind kind, Json body,
            std::optional<int64_t> cid = std::nullopt);
    /// After the frames before it.
    void Close(std::shared_ptr<WebSocket> socket);

    void Send();

private:
    struct Frame {
        std::shared_ptr<WebSocket> socket;
        std::string text; ///< empty to close
    };
    std::vector<Frame> frames;
};

/// What a handler of a request works with.
struct BackendCall {
    Call& call;
    Hub& hub;
    Outbox& out;
    Peer& peer;

    UserPresence Presence(const std::string& player) const;
};

/// The answer of a request: its kind and body.
struct Answer {
    SocketMessageKind kind = SocketMessageKind::Ack;
    Json body;
};

template <class Record>
Answer AnswerWith(SocketMessageKind kind, const Record& record) {
    return {kind, engine::ToJson(record, {.writeNulls = true, .dateDigits = 3})};
}

/// Reads a request's body. Throws `Refused` with BadInput.
template <class Record>
Record ReadBody(const Json& body) {
    try {
        return engine::FromJson<Record>(body);
    } catch (const engine::JsonError& error) {
        throw Refused{SocketError::Code::BadInput, error.what()};
    }
}

// The handlers, one topic to a file.
Answer JoinChat(BackendCall& call, const Json& body);
Answer LeaveChat(BackendCall& call, const Json& body);
Answer WriteChat(BackendCall& call, const Json& body);
Answer ListChatHistory(BackendCall& call, const Json& body);
/// Takes the player out of a channel and tells the others, unless the player was hidden there.
void LeaveChannel(Call& call, Hub& hub, Outbox& out, const std::string& player, const std::string& channel);

Answer CreateParty(BackendCall& call, const Json& body);
Answer JoinParty(BackendCall& call, const Json& body);
Answer LeaveParty(BackendCall& call, const Json& body);
Answer RemoveFromParty(BackendCall& call, const Json& body);
Answer PromoteInParty(BackendCall& call, const Json& body);
Answer CallProcedure(BackendCall& call, const Json& body);
/// Takes the player out of their party, if any, and tells the others; the last one out closes it.
void LeaveAnyParty(Call& call, Hub& hub, Outbox& out, const std::string& player);

Answer WriteLeaderboard(BackendCall& call, const Json& body);
Answer ListLeaderboard(BackendCall& call, const Json& body);
Answer ListLeaderboardAround(BackendCall& call, const Json& body);

} // namespace server::backend
