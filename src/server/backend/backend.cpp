/*
 * Opens a player's socket after checking its token, turns each incoming frame into one request,
 * and runs it as a transaction whose answers wait in an outbox until it succeeds. Open and Receive
 * do what needs no shared state on the caller's thread, then hand a closure to Submit, through
 * which the hub and the database are reached. A failed transaction drops its outbox and sends one
 * error in its place. A socket counts as its player's only while the hub holds it, so the closures
 * for requests and for closing compare the two before they act.
 */
#include "server/backend/backend.h"

#include "engine/base/log.h"
#include "server/accounts/accounts.h"
#include "server/accounts/tokens.h"
#include "server/backend/hub.h"
#include "server/profiles/nicknames.h"
#include "server/store/store.h"

namespace server {

using namespace backend;
using Code = SocketError::Code;
using Kind = SocketMessageKind;
using Limits_ = wire::BackendLimits;

namespace {

using Handler = Answer (*)(BackendCall&, const Json&);

Answer Pong(BackendCall&, const Json&) {
    return {Kind::Pong, {}};
}

Answer GetAccount(BackendCall& call, const Json&) {
    return AnswerWith(Kind::Account, wire::BackendUser{call.call.player, NicknameOf(call.call, call.call.player)});
}

// A null result marks a kind that clients may not request, which Receive answers with BadInput.
Handler FindHandler(Kind kind) {
    switch (kind) {
    case Kind::Ping: return Pong;
    case Kind::Account: return GetAccount;
    case Kind::ChatJoin: return JoinChat;
    case Kind::ChatLeave: return LeaveChat;
    case Kind::ChatWrite: return WriteChat;
    case Kind::ChatHistory: return ListChatHistory;
    case Kind::PartyCreate: return CreateParty;
    case Kind::PartyJoin: return JoinParty;
    case Kind::PartyLeave: return LeaveParty;
    case Kind::PartyRemove: return RemoveFromParty;
    case Kind::PartyPromote: return PromoteInParty;
    case Kind::Rpc: return CallProcedure;
    case Kind::LeaderboardWrite: return WriteLeaderboard;
    case Kind::LeaderboardList: return ListLeaderboard;
    case Kind::LeaderboardAround: return ListLeaderboardAround;
    default: return nullptr; // what only the server sends
    }
}

std::string Encode(Kind kind, Json body, std::optional<int64_t> cid) {
    return engine::ToJsonText(wire::SocketEnvelope{kind, cid, std::move(body)});
}

std::string ErrorFrame(Code code, std::string message, std::optional<int64_t> cid) {
    return Encode(Kind::Error, engine::ToJson(SocketError{code, std::move(message)}), cid);
}

} // namespace

/// The hub and the frames of a transaction.
struct BackendWork {
    Database& db;
    Hub& hub;
    Outbox& out;
};

struct Backend::State {
    Hub hub; // only on the thread of transactions
};

/// One socket, as the network thread sees it. The socket holds this in its handlers, so this holds the socket
/// weakly; the hub holds it for as long as the player is connected.
struct Backend::Connection {
    void Send(std::string text) const {
        if (const std::shared_ptr<WebSocket> open = socket.lock())
            open->Send(std::move(text));
    }

    std::string player;
    std::weak_ptr<WebSocket> socket;
    // A bucket of requests, refilled at `requestsPerSecond`.
    double allowance = Limits_::requestBurst;
    std::chrono::steady_clock::time_point checkedAt = std::chrono::steady_clock::now();

    // Credits the time since the last check, then takes one from the allowance if there is a whole
    // one. A refusal takes nothing and keeps the fraction: 0.4 left and 0.5 earned make 0.9,
    // refused; another 0.5 makes 1.4, which passes and leaves 0.4. The cap keeps a long silence
    // from saving up more than one burst.
    bool MaySend() {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - std::exchange(checkedAt, now)).count();
        allowance = std::min<double>(Limits_::requestBurst, allowance + seconds * Limits_::requestsPerSecond);
        if (allowance < 1)
            return false;
        allowance -= 1;
        return true;
    }
};

void Outbox::To(const Hub& hub, const std::string& player, SocketMessageKind kind, Json body,
                std::optional<int64_t> cid) {
    // A player who is not connected is skipped, so callers need not look first.
    if (const auto found = hub.peers.find(player); found != hub.peers.end())
        To(found->second.socket, kind, std::move(body), cid);
}

void Outbox::To(std::shared_ptr<WebSocket> socket, SocketMessageKind kind, Json body, std::optional<int64_t> cid) {
    // Encoded now, so the frame holds what was true when it was queued; it also keeps the socket
    // object alive until it is sent.
    frames.push_back({std::move(socket), Encode(kind, std::move(body), cid)});
}

void Outbox::Close(std::shared_ptr<WebSocket> socket) {
    // No text stands for closing. It cannot be mistaken for a message, as Encode gives at least a
    // JSON object.
    frames.push_back({std::move(socket), {}});
}

void Outbox::Send() {
    for (Frame& frame : frames) {
        if (frame.text.empty())
            frame.socket->Close();
        else
            frame.socket->Send(std::move(frame.text));
    }
    frames.clear();
}

namespace backend {

UserPresence PresenceOf(Call& call, const Hub& hub, const std::string& player) {
    return {player, hub.peers.contains(player) ? NicknameOf(call, player) : "", ""};
}

} // namespace backend

UserPresence BackendCall::Presence(const std::string& player) const {
    return PresenceOf(call, hub, player);
}

namespace {

/// Takes a player out of everything that lasts only while they are connected.
void Disconnect(Call& call, Hub& hub, Outbox& out, const std::string& player) {
    const auto found = hub.peers.find(player);
    if (found == hub.peers.end())
        return;
    // Walks a copy, with each name copied too, because LeaveChannel erases from the very set.
    for (const std::string channel : std::set(found->second.channels))
        LeaveChannel(call, hub, out, player, channel);
    LeaveAnyParty(call, hub, out, player);
    // Last, since LeaveChannel looks the player up in the hub, and the name shown to the others is
    // read only for a connected player.
    hub.peers.erase(player);
}

} // namespace

Backend::Backend(Store& store, const Catalogue& catalogue, const Tokens& tokens, const Limits& limits)
    : store(store), catalogue(catalogue), tokens(tokens), limits(limits), state(std::make_unique<State>()) {}

Backend::~Backend() = default;

// Turns away a wrong path with 404 and a bad token with 401 before the upgrade. Whether the
// account exists is only known in the transaction, so a player without one gets an open socket
// that is then told why and closed.
std::variant<HttpReply, SocketHandlers> Backend::Open(HttpRequest& head, std::shared_ptr<WebSocket> socket) {
    const std::string_view path = head.path;
    const size_t query = path.find('?');
    if (path.substr(0, query) != "backend/socket")
        return HttpReply{404, "null"};
    std::optional<std::string> player = tokens.ForBackend().Verify(SocketToken(head), engine::DateTime::UtcNow());
    if (!player)
        return HttpReply{401, "null"};

    auto connection = std::make_shared<Connection>(std::move(*player), socket);
    // A player has one socket: the one before is told why and closed, as if it had gone.
    Submit(connection, std::nullopt, [connection, socket, this](BackendWork& work) {
        Call call{work.db, catalogue, tokens, limits, engine::DateTime::UtcNow()};
        // Returns rather than throws, because a failed transaction would send none of the frames
        // queued here, the closing one included.
        if (!HasAccount(call, connection->player)) {
            work.out.To(socket, Kind::Error, engine::ToJson(SocketError{Code::SessionEnded, "no account"}));
            return work.out.Close(socket);
        }
        if (const auto before = work.hub.peers.find(connection->player); before != work.hub.peers.end()) {
            // Copied before Disconnect erases the peer that `before` points to.
            std::shared_ptr<WebSocket> old = before->second.socket;
            Disconnect(call, work.hub, work.out, connection->player);
            work.out.To(old, Kind::Error, engine::ToJson(SocketError{Code::SessionEnded, "signed in elsewhere"}));
            work.out.Close(old);
        }
        // The new socket starts in no channel, whatever the old one had joined.
        work.hub.peers[connection->player] = {socket};
    });
    return SocketHandlers{
        .onText = [this, connection](std::string text) { Receive(connection, std::move(text)); },
        .onClose =
            [this, connection] {
                Submit(connection, std::nullopt, [this, connection](BackendWork& work) {
                    const auto found = work.hub.peers.find(connection->player);
                    // A replaced socket may close after the hub has the new one; without this
                    // comparison its closing would disconnect the new one.
                    if (found == work.hub.peers.end() || found->second.socket != connection->socket.lock())
                        return;
                    Call call{work.db, catalogue, tokens, limits, engine::DateTime::UtcNow()};
                    Disconnect(call, work.hub, work.out, connection->player);
                });
            },
    };
}

void Backend::Receive(const std::shared_ptr<Connection>& connection, std::string text) {
    wire::SocketEnvelope envelope;
    try {
        envelope = engine::FromJsonText<wire::SocketEnvelope>(text);
    } catch (const engine::JsonError& error) {
        // No cid, since the frame that would have carried it could not be read.
        return connection->Send(ErrorFrame(Code::BadInput, error.what(), std::nullopt));
    }
    const Handler handler = FindHandler(envelope.kind);
    if (!handler)
        return connection->Send(ErrorFrame(Code::BadInput, "not a request", envelope.cid));
    if (!connection->MaySend())
        return connection->Send(ErrorFrame(Code::TooFast, "too many requests", envelope.cid));

    const std::optional<int64_t> cid = envelope.cid;
    Submit(connection, cid, [this, connection, handler, envelope = std::move(envelope)](BackendWork& work) {
        const auto peer = work.hub.peers.find(connection->player);
        // A socket that another one replaced, or one whose opening has failed, is on its way out.
        Check(peer != work.hub.peers.end() && peer->second.socket == connection->socket.lock(), Code::SessionEnded,
              "the session has ended");
        // The handlers act for this player, named by the socket's token and not by the request.
        Call call{work.db, catalogue, tokens, limits, engine::DateTime::UtcNow(), connection->player};
        BackendCall backendCall{call, work.hub, work.out, peer->second};
        Answer answer = handler(backendCall, envelope.body);
        // Queued after the handler's own frames, so a player who writes to a channel gets the line
        // itself first and then the ChatWritten answer.
        work.out.To(peer->second.socket, answer.kind, std::move(answer.body), envelope.cid);
    });
}

void Backend::Submit(const std::shared_ptr<Connection>& connection, std::optional<int64_t> cid,
                     std::function<void(BackendWork&)> work) {
    // Shared by the two closures: the work fills it, and `done` sends it or, on failure, lets it
    // go unsent.
    auto out = std::make_shared<Outbox>();
    store.Submit({
        .work =
            [this, out, work = std::move(work)](Database& db) {
                BackendWork backendWork{db, state->hub, *out};
                work(backendWork);
            },
        .done =
            [out, connection, cid](std::exception_ptr failure) {
                if (!failure)
                    return out->Send();
                // The pointer hides the type, so it is thrown again to sort it. Refused has no
                // base class, so the std::exception branch would not catch it.
                try {
                    std::rethrow_exception(failure);
                } catch (const Refused& refusal) {
                    connection->Send(ErrorFrame(refusal.code, refusal.message, cid));
                } catch (const Refusal&) {
                    connection->Send(ErrorFrame(Code::NotAllowed, "refused", cid));
                } catch (const std::exception& error) {
                    engine::LogError("The game backend failed: {}", error.what());
                    // The client learns only that the server failed; the detail goes to the log.
                    connection->Send(ErrorFrame(Code::ServerFault, "", cid));
                }
            },
    });
}

} // namespace server
