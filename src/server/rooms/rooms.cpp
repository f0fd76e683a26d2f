/*
 * Runs the rooms that players meet in, with everything they share kept in `Rooms::State` behind
 * one mutex. `Open` verifies the token, registers a `Peer` and asks the store what to show of the
 * player; requests that arrive sooner wait in the peer and are replayed once it is ready. A text
 * goes through `Receive` and `Handle` to the code for its kind, which answers the sender and tells
 * the room or the lobby. A binary car packet goes through `Relay` into the receivers' bundles,
 * which the flusher thread sends. The methods of `State` take no lock themselves, so their callers
 * must hold the mutex.
 */
#include "server/rooms/rooms.h"

#include "engine/base/crypto.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "server/accounts/tokens.h"
#include "server/api/shown_text.h"
#include "server/store/store.h"
#include "wire/rooms/car_packet.h"
#include "wire/rooms/room_message.h"

#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>

namespace server {

using wire::RoomError;
using wire::RoomLimits;
using Kind = wire::RoomMessageKind;
using Code = RoomError::Code;
using Json = engine::Json;

namespace {

/// Packets go out together, a few dozen times a second: one write for many packets costs the network thread far
/// less than one for each, and the wait is short beside a packet's interval.
constexpr auto flushEvery = std::chrono::milliseconds(25);
/// A peer that reads nothing is not buffered for without end.
constexpr size_t mostBundled = 64 << 10;

/// A request turned down with this code.
struct Refused {
    Code code;
    std::string message;
};

// Throws `Refused`, which `Receive` and the store callback in `Instantiate` turn into an error
// reply. A call from anywhere else needs a handler of its own.
void Check(bool condition, Code code, std::string_view message) {
    if (!condition)
        throw Refused{code, std::string(message)};
}

// The envelope is parsed before its kind is known, so the body is read separately, as the record
// that the kind calls for.
template <class Record>
Record Read(const Json& body) {
    try {
        return engine::FromJson<Record>(body);
    } catch (const engine::JsonError& error) {
        throw Refused{Code::BadInput, error.what()};
    }
}

// `cid` is copied from a request into its answer, so that the game can match the two. News that
// nobody asked for goes out without one.
std::string Encode(Kind kind, Json body, std::optional<int64_t> cid = std::nullopt) {
    return engine::ToJsonText(wire::RoomEnvelope{kind, cid, std::move(body)});
}

template <class Record>
std::string Encode(Kind kind, const Record& record, std::optional<int64_t> cid = std::nullopt) {
    return Encode(kind, engine::ToJson(record, {.writeNulls = true}), cid);
}

/// A bucket refilled at `perSecond`, of at most `burst`.
struct Allowance {
    // What is left in the bucket, fractions included. A peer's buckets start full.
    double left;
    std::chrono::steady_clock::time_point checkedAt = std::chrono::steady_clock::now();

    bool Take(double perSecond, double burst) {
        const auto now = std::chrono::steady_clock::now();
        // Time is counted from the last call, refused or not, and the mark moves with it, so no
        // stretch is credited twice. At 10 a second and a burst of 20, a bucket at 0.5 holds 1.5
        // after 0.1 seconds: one request passes and 0.5 stays.
        left = std::min(burst,
                        left + std::chrono::duration<double>(now - std::exchange(checkedAt, now)).count() * perSecond);
        if (left < 1)
            return false;
        left -= 1;
        return true;
    }
};

// The length is in bytes, not in letters, and an empty text passes.
bool IsShortText(const Json& value, size_t longest) {
    return value.IsText() && value.AsText().size() <= longest && IsFitToShow(value.AsText());
}

// JSON cannot write infinity or NaN, so such a number could not be passed on to the other players.
bool IsFiniteNumber(const Json& value) {
    return value.IsInteger() || (value.IsNumber() && std::isfinite(value.AsNumber()));
}

// Used on a room's properties and on a player's. A null, an array or an object as a value is
// refused, so a property can be overwritten but not removed by sending null.
void CheckProperties(const wire::RoomPropertyMap& properties) {
    Check(std::ssize(properties) <= RoomLimits::mostProperties, Code::BadInput, "too many properties");
    for (const auto& [key, value] : properties)
        Check(!key.empty() && key.size() <= RoomLimits::longestPropertyText && IsFitToShow(key) &&
                  (IsShortText(value, RoomLimits::longestPropertyText) || IsFiniteNumber(value) || value.IsBool()),
              Code::BadInput, "a property that cannot be kept");
}

// The salt comes first and then the password's bytes. `Create` and `Join` both hash through here,
// since a different order in one of them would make every password wrong.
engine::Sha256Digest HashPassword(const engine::Bytes& salt, std::string_view password) {
    engine::Bytes salted = salt;
    salted.insert(salted.end(), password.begin(), password.end());
    return engine::Sha256(salted);
}

} // namespace

// One connected player. `peers` shares it with the room's `actors`; `Enter` sets `room` and
// `actor` together and `LeaveRoom` clears both.
struct Peer {
    std::string player;
    std::string nickname;
    std::string club;
    std::string avatar;
    std::shared_ptr<WebSocket> socket;
    bool ready = false;               ///< the nickname, club and avatar have been read
    std::vector<std::string> waiting; ///< requests that came before that
    // Whether it is sent the room list at each change. Entering a room and the `Leave` request
    // both end this.
    bool inLobby = false;
    std::string room; ///< empty outside a room
    // Its number in the room, from 1 up; 0 outside a room.
    int actor = 0;
    wire::RoomPropertyMap properties;
    Allowance requests{RoomLimits::requestBurst};
    Allowance packets{RoomLimits::packetBurst};
    std::string outgoing; ///< the bundle of packets for this peer, until the next flush

    void Send(std::string text) const { socket->Send(std::move(text)); }
};

// An open room. It exists only while it has actors: `Create` enters its maker at once, and
// `LeaveRoom` erases it with the last one.
struct Room {
    std::string name;
    // Its place in the order of making, since `rooms` itself is sorted by name.
    int64_t order = 0;
    int maxPlayers = 0;
    bool hasPassword = false;
    engine::Bytes salt;
    engine::Sha256Digest passwordHash{};
    wire::RoomPropertyMap properties;
    std::vector<std::string> lobbyProperties;
    // By actor number. Numbers only grow, so the first entry is the one who has been here longest.
    std::map<int, std::shared_ptr<Peer>> actors;
    int master = 0;
    // Numbers are not given again after a player leaves, so a late message about the old actor
    // cannot be taken for a new one.
    int nextActor = 1;
    // The cars in the room by view id, at most one for each actor.
    std::map<int, wire::RoomView> views;
    int nextView = wire::firstPlayerViewId;

    wire::RoomActor Actor(const Peer& peer) const {
        return {peer.actor, wire::UID(peer.player), peer.nickname, peer.properties};
    }
};

struct Rooms::State : std::enable_shared_from_this<State> {
    explicit State(Store& store) : store(store) {}

    Store& store;
    std::mutex mutex; // the network thread, and the store's when it has read what a peer asked about
    std::map<std::string, std::shared_ptr<Peer>> peers; ///< by player
    std::map<std::string, Room> rooms;
    int64_t roomsMade = 0;

    // A peer counts only once its account has been read, so one that is still waiting for the
    // store is not shown as online.
    int PlayersOnline() const {
        return static_cast<int>(std::ranges::count_if(peers, [](const auto& entry) { return entry.second->ready; }));
    }

    wire::RoomList List() const {
        wire::RoomList list{.playersOnline = PlayersOnline()};
        std::vector<const Room*> byOrder;
        for (const auto& [name, room] : rooms)
            byOrder.push_back(&room);
        std::ranges::sort(byOrder, {}, &Room::order);
        for (const Room* room : byOrder) {
            wire::RoomInfo& info = list.rooms.emplace_back(room->name, static_cast<int>(room->actors.size()),
                                                           room->maxPlayers, room->hasPassword);
            // Only the properties that the maker chose for the lobby are listed; the others are
            // seen on entering.
            for (const std::string& key : room->lobbyProperties)
                if (const auto found = room->properties.find(key); found != room->properties.end())
                    info.properties.insert(*found);
        }
        return list;
    }

    // The list is encoded once and the same text goes to each peer in the lobby.
    void TellLobby() const {
        const std::string text = Encode(Kind::RoomList, List());
        for (const auto& [player, peer] : peers)
            if (peer->inLobby)
                peer->Send(text);
    }

    // Actor numbers start at 1, so the default of 0 leaves nobody out.
    void TellRoom(const Room& room, const std::string& text, int except = 0) const {
        for (const auto& [actor, peer] : room.actors)
            if (actor != except)
                peer->Send(text);
    }

    /// The room as the peer finds it on entering, then every car already in it.
    void Welcome(const Room& room, const Peer& peer, std::optional<int64_t> cid) const {
        wire::RoomState entered{room.name, room.maxPlayers, room.properties, room.master, peer.actor, PlayersOnline()};
        for (const auto& [actor, member] : room.actors)
            entered.actors.push_back(room.Actor(*member));
        // The actors go first because each car names its owner by actor number. Only this message
        // answers the request, so only it carries the `cid`.
        peer.Send(Encode(Kind::Joined, entered, cid));
        for (const auto& [id, view] : room.views)
            peer.Send(Encode(Kind::Instantiated, view));
    }

    // The caller has checked that the peer is in no room and that this one has space.
    void Enter(Room& room, const std::shared_ptr<Peer>& peer, std::optional<int64_t> cid) {
        peer->room = room.name;
        peer->actor = room.nextActor++;
        peer->inLobby = false;
        // Properties belong to a stay in one room, so those from the last room are not carried
        // over.
        peer->properties.clear();
        if (room.actors.empty())
            room.master = peer->actor;
        // The others are told before the peer is added, so it gets no notice of its own entry. It
        // must be among the actors before `Welcome`, which lists them all, itself included.
        TellRoom(room, Encode(Kind::PlayerEntered, room.Actor(*peer)));
        room.actors[peer->actor] = peer;
        Welcome(room, *peer, cid);
        TellLobby();
    }

    /// Takes the peer out of its room with its cars. The room closes with its last player; a master who leaves
    /// hands over to the longest in the room.
    void LeaveRoom(Peer& peer) {
        // No room has an empty name, so a peer outside a room finds nothing here and the call does
        // nothing more. The search must come before the name is cleared.
        const auto found = rooms.find(peer.room);
        peer.room.clear();
        if (found == rooms.end())
            return;
        Room& room = found->second;
        room.actors.erase(peer.actor);
        // The cars are matched by actor number, so that number is reset only at the end, after the
        // others have been told who left.
        std::erase_if(room.views, [&](const auto& entry) { return entry.second.owner == peer.actor; });
        if (room.actors.empty()) {
            // This destroys the room, so `room` must not be used after it.
            rooms.erase(found);
        } else {
            if (room.master == peer.actor)
                room.master = room.actors.begin()->first;
            TellRoom(room, Encode(Kind::PlayerLeft, wire::RoomActorLeft{peer.actor, room.master}));
        }
        peer.actor = 0;
        TellLobby();
    }

    // Turns down a peer outside a room, so callers can use the result without a test. The
    // reference lasts until the room closes.
    Room& RoomOf(const Peer& peer) {
        const auto found = rooms.find(peer.room);
        Check(found != rooms.end(), Code::NotInRoom, "not in a room");
        return found->second;
    }

    void Handle(const std::shared_ptr<Peer>& peer, const wire::RoomEnvelope& request);
    void Create(const std::shared_ptr<Peer>& peer, const wire::RoomCreate& create, std::optional<int64_t> cid);
    void Join(const std::shared_ptr<Peer>& peer, const wire::RoomJoin& join, std::optional<int64_t> cid);
    /// The room where the peer may place that car, as far as the room can tell; it changes nothing.
    Room& CheckCar(const Peer& peer, const wire::RoomInstantiate& instantiate);
    /// Asks the store whether the car is the peer's, and places it once it knows.
    void Instantiate(const std::shared_ptr<Peer>& peer, wire::RoomInstantiate instantiate, std::optional<int64_t> cid);
    void Place(Peer& peer, Room& room, wire::RoomInstantiate instantiate, std::optional<int64_t> cid);
    void CallOthers(Peer& peer, wire::RoomRpc call);
    void Relay(Peer& peer, const std::string& bytes);
    /// Sends each peer what was streamed to it since the last time, in one frame.
    void Flush();
    void Receive(const std::shared_ptr<Peer>& peer, const std::string& text);
};

void Rooms::State::Receive(const std::shared_ptr<Peer>& peer, const std::string& text) {
    // Empty until the envelope has been parsed, so an error about unreadable text names no
    // request.
    std::optional<int64_t> cid;
    try {
        const auto request = engine::FromJsonText<wire::RoomEnvelope>(text);
        cid = request.cid;
        // Checked after parsing, so that even a refusal for haste can carry the `cid`.
        Check(peer->requests.Take(RoomLimits::requestsPerSecond, RoomLimits::requestBurst), Code::TooFast,
              "too many requests");
        Handle(peer, request);
    } catch (const engine::JsonError& error) {
        peer->Send(Encode(Kind::Error, RoomError{Code::BadInput, error.what()}, cid));
    } catch (const Refused& refusal) {
        peer->Send(Encode(Kind::Error, RoomError{refusal.code, refusal.message}, cid));
    }
}

void Rooms::State::Handle(const std::shared_ptr<Peer>& peer, const wire::RoomEnvelope& request) {
    const std::optional<int64_t> cid = request.cid;
    switch (request.kind) {
    case Kind::Ping: return peer->Send(Encode(Kind::Pong, Json(), cid));
    case Kind::Lobby:
        // A peer is in the lobby or in a room, not both; `Enter` keeps the other half of this
        // rule.
        Check(peer->room.empty(), Code::NotAllowed, "in a room");
        peer->inLobby = true;
        return peer->Send(Encode(Kind::RoomList, List(), cid));
    case Kind::Create: return Create(peer, Read<wire::RoomCreate>(request.body), cid);
    case Kind::Join: return Join(peer, Read<wire::RoomJoin>(request.body), cid);
    case Kind::Leave:
        // Also serves a peer that is only in the lobby, for which `LeaveRoom` does nothing. Coming
        // out of a room does not put it back in the lobby; it has to ask for that.
        LeaveRoom(*peer);
        peer->inLobby = false;
        return peer->Send(Encode(Kind::Ack, Json(), cid));
    case Kind::PlayerProperties: {
        const auto change = Read<wire::RoomProperties>(request.body);
        Room& room = RoomOf(*peer);
        CheckProperties(change.properties);
        // The change is merged into a copy, so a refusal leaves the old properties whole.
        wire::RoomPropertyMap merged = peer->properties;
        for (const auto& [key, value] : change.properties)
            merged[key] = value;
        // A change that is small enough by itself can still bring the total over the limit, so the
        // merged map is checked too.
        CheckProperties(merged);
        peer->properties = std::move(merged);
        peer->Send(Encode(Kind::Ack, Json(), cid));
        // Everyone gets the whole merged set, the sender included, and not just what changed.
        return TellRoom(room, Encode(Kind::PlayerProperties, wire::RoomActorProperties{peer->actor, peer->properties}));
    }
    case Kind::Instantiate: return Instantiate(peer, Read<wire::RoomInstantiate>(request.body), cid);
    case Kind::Rpc:
        CallOthers(*peer, Read<wire::RoomRpc>(request.body));
        return peer->Send(Encode(Kind::Ack, Json(), cid));
    default: throw Refused{Code::BadInput, "not a request"};
    }
}

void Rooms::State::Create(const std::shared_ptr<Peer>& peer, const wire::RoomCreate& create,
                          std::optional<int64_t> cid) {
    // All the checks stand before the room is inserted, so a refused request leaves no half-made
    // room in the list.
    Check(peer->room.empty(), Code::NotAllowed, "in a room already");
    Check(!create.name.empty() && create.name.size() <= RoomLimits::longestName && IsFitToShow(create.name),
          Code::BadInput, "not a name for a room");
    Check(create.maxPlayers >= 2 && create.maxPlayers <= RoomLimits::mostPlayers, Code::BadInput,
          "not a size for a room");
    Check(create.password.size() <= RoomLimits::longestPassword, Code::BadInput, "too long a password");
    CheckProperties(create.properties);
    Check(!rooms.contains(create.name), Code::RoomExists, "A room of that name is open");

    Room& room = rooms[create.name];
    room.name = create.name;
    room.order = ++roomsMade;
    room.maxPlayers = create.maxPlayers;
    room.properties = create.properties;
    room.properties.erase("password"); // whatever the game sent, a password is never shown
    // A key is kept once, and only if the room has that property. With the properties "map" and
    // "password", the keys "map", "map" and "password" leave just "map", as the password was
    // erased above.
    for (const std::string& key : create.lobbyProperties)
        if (room.properties.contains(key) && std::ranges::find(room.lobbyProperties, key) == room.lobbyProperties.end())
            room.lobbyProperties.push_back(key);
    room.hasPassword = !create.password.empty();
    if (room.hasPassword) {
        // Each room has a random salt, so two rooms with the same password keep different hashes.
        room.salt.resize(16);
        engine::FillWithEntropy(room.salt);
        room.passwordHash = HashPassword(room.salt, create.password);
    }
    Enter(room, peer, cid);
}

void Rooms::State::Join(const std::shared_ptr<Peer>& peer, const wire::RoomJoin& join, std::optional<int64_t> cid) {
    Check(peer->room.empty(), Code::NotAllowed, "in a room already");
    const auto found = rooms.find(join.name);
    Check(found != rooms.end(), Code::NotFound, "The room is gone");
    Room& room = found->second;
    // Comes before the password, so a full room answers the same whatever was typed.
    Check(std::ssize(room.actors) < room.maxPlayers, Code::RoomFull, "The room is full");
    // A password sent to an open room is ignored.
    if (room.hasPassword) {
        const engine::Sha256Digest typed = HashPassword(room.salt, join.password);
        Check(engine::EqualSecrets(typed, room.passwordHash), Code::WrongPassword, "Password incorrect");
    }
    Enter(room, peer, cid);
}

Room& Rooms::State::CheckCar(const Peer& peer, const wire::RoomInstantiate& instantiate) {
    Room& room = RoomOf(peer);
    // Cars are the one thing that players may place.
    Check(instantiate.prefab == wire::networkCarPrefab, Code::NotFound, "no such template");
    Check(std::ranges::none_of(room.views, [&](const auto& entry) { return entry.second.owner == peer.actor; }),
          Code::NotAllowed, "one car each");
    const Json::Array& data = instantiate.data;
    using enum wire::NetworkCarData;
    Check(std::ssize(data) == static_cast<int>(Count), Code::BadInput, "a car takes eight values");
    // This relies on the order of `NetworkCarData`: the entries before `X` are texts, and those
    // from `X` on are numbers.
    for (int i = 0; i < static_cast<int>(Count); ++i)
        Check(i < static_cast<int>(X) ? IsShortText(data[i], RoomLimits::longestPropertyText) : IsFiniteNumber(data[i]),
              Code::BadInput, "a value of a car that does not fit");
    return room;
}

void Rooms::State::Instantiate(const std::shared_ptr<Peer>& peer, wire::RoomInstantiate instantiate,
                               std::optional<int64_t> cid) {
    // Spares the store a question about a car that would be refused anyway, and makes sure that
    // the data has a text at `Vin` before it is read below.
    CheckCar(*peer, instantiate);
    // A player drives only a car of their own that is not on sale, as the garage lets them. The peer may have left
    // the room, or placed another car, by the time the store has answered, so the room checks again then.
    const std::string vin = instantiate.data[static_cast<int>(wire::NetworkCarData::Vin)].AsText();
    // `work` writes the answer here and `done` reads it, so both share it. `work` uses its own
    // copies and does not touch the state, as it runs without the mutex.
    const auto owned = std::make_shared<bool>(false);
    // The caller holds the mutex and `done` takes it too, so `done` cannot get in until this
    // request is finished. It holds the state weakly, so a pending read does not keep a closed
    // service alive.
    store.SubmitRead({
        .work =
            [owned, vin, player = peer->player](Database& db) {
                *owned = db.Has("SELECT 1 FROM vehicles WHERE vin = ? AND owner = ? AND NOT on_market", vin, player);
            },
        .done =
            [weakState = weak_from_this(), peer, instantiate = std::move(instantiate), cid, owned, room = peer->room,
             actor = peer->actor](std::exception_ptr failure) mutable {
                const std::shared_ptr<State> held = weakState.lock();
                if (!held)
                    return;
                const std::scoped_lock lock(held->mutex);
                try {
                    Check(!failure, Code::ServerFault, "");
                    Check(*owned, Code::NotAllowed, "not a car that the player may drive");
                    // The actor number is compared as well as the name, since a peer that left and
                    // came back to the same open room has a new number there.
                    Check(peer->room == room && peer->actor == actor, Code::NotInRoom, "no longer in that room");
                    held->Place(*peer, held->CheckCar(*peer, instantiate), std::move(instantiate), cid);
                } catch (const Refused& refusal) {
                    peer->Send(Encode(Kind::Error, RoomError{refusal.code, refusal.message}, cid));
                }
            },
    });
}

// The caller must have passed the same data through `CheckCar`, because the entries are written by
// index here without a test of the size.
void Rooms::State::Place(Peer& peer, Room& room, wire::RoomInstantiate instantiate, std::optional<int64_t> cid) {
    Json::Array& data = instantiate.data;
    using enum wire::NetworkCarData;
    // Who drives it is the socket's, whatever the game wrote, and so are the club and picture shown over it.
    data[static_cast<int>(Nickname)] = peer.nickname;
    data[static_cast<int>(Club)] = peer.club;
    data[static_cast<int>(PlayerId)] = peer.player;
    data[static_cast<int>(Avatar)] = peer.avatar;

    const wire::RoomView view{room.nextView++, peer.actor, instantiate.prefab, std::move(data)};
    room.views[view.viewId] = view;
    // The owner's copy answers its request and carries the `cid`. The others get one without it,
    // and the owner is left out there so that its car does not appear twice.
    peer.Send(Encode(Kind::Instantiated, view, cid));
    TellRoom(room, Encode(Kind::Instantiated, view), peer.actor);
}

void Rooms::State::CallOthers(Peer& peer, wire::RoomRpc call) {
    Room& room = RoomOf(peer);
    // Replaces whatever the game wrote, so nobody can call in another player's name.
    call.sender = peer.actor;

    if (call.method == wire::chatRpc) {
        Check(call.viewId == wire::roomChatViewId && !call.target, Code::NotAllowed, "the chat is the room's");
        Check(call.args.size() == 1 && call.args[0].IsText() && !call.args[0].AsText().empty() &&
                  IsShortText(call.args[0], RoomLimits::longestChatLine),
              Code::BadInput, "not a line of chat");
        return TellRoom(room, Encode(Kind::Rpc, call)); // the sender sees its own line too
    }
    // The target is one player, and the call goes to that player alone; the others learn of it
    // from the `PlayerLeft` that `LeaveRoom` sends.
    if (call.method == wire::kickRpc) {
        Check(call.viewId == wire::networkManagerViewId, Code::NotAllowed, "not the room's manager");
        Check(room.master == peer.actor, Code::NotAllowed, "only the master kicks");
        Check(call.target && *call.target != peer.actor && room.actors.contains(*call.target), Code::NotFound,
              "no such player");
        Check(call.args.size() == 2 && IsShortText(call.args[1], RoomLimits::longestPropertyText), Code::BadInput,
              "not a reason");
        // The first argument is the name of who kicks, taken from the peer and not from the
        // request, so only the second one is checked.
        call.args[0] = peer.nickname;
        // A copy of the pointer, not a reference, since `LeaveRoom` erases the entry it comes
        // from. The room itself stays open, as the master is still in it.
        const std::shared_ptr<Peer> kicked = room.actors.at(*call.target);
        kicked->Send(Encode(Kind::Rpc, call));
        // The room does not wait for the kicked game to leave by itself.
        LeaveRoom(*kicked);
        kicked->Send(Encode(Kind::Kicked, wire::RoomKicked{peer.actor}));
        return;
    }
    Check(std::ranges::find(wire::carRpcs, call.method) != std::end(wire::carRpcs), Code::NotFound, "no such call");
    const auto view = room.views.find(call.viewId);
    // An unknown id and another player's car get the same answer.
    Check(view != room.views.end() && view->second.owner == peer.actor, Code::NotAllowed, "not the caller's car");
    Check(!call.target, Code::BadInput, "a car's calls go to everyone");
    if (call.method == wire::hornRpc)
        Check(call.args.empty(), Code::BadInput, "the horn takes nothing");
    else
        Check(call.args.size() == 1 && call.args[0].IsBool(), Code::BadInput, "a switch takes one flag");
    // The sender is left out, unlike in chat: a car's calls are for the others' copies of it.
    TellRoom(room, Encode(Kind::Rpc, call), peer.actor);
}

// Packets that do not fit are dropped without a reply. One sent outside a room does not use up the
// allowance, because the room is looked up first.
void Rooms::State::Relay(Peer& peer, const std::string& bytes) {
    const auto found = rooms.find(peer.room);
    if (found == rooms.end() || !peer.packets.Take(RoomLimits::packetsPerSecond, RoomLimits::packetBurst))
        return;
    const std::span<const uint8_t> frame(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    const std::optional<int> viewId = wire::CarPacketView(frame);
    if (!viewId)
        return;
    const auto view = found->second.views.find(*viewId);
    // The packet is decoded in full only to see whether it is valid, and last, after the cheaper
    // tests. The bytes are passed on as they came.
    if (view == found->second.views.end() || view->second.owner != peer.actor || !wire::DecodeCarPacket(frame))
        return;
    for (const auto& [actor, member] : found->second.actors)
        if (actor != peer.actor && member->outgoing.size() < mostBundled)
            wire::AppendToBundle(member->outgoing, bytes);
}

void Rooms::State::Flush() {
    for (const auto& [player, peer] : peers)
        if (!peer->outgoing.empty())
            peer->socket->SendBinary(std::exchange(peer->outgoing, {}));
}

Rooms::Rooms(Store& store, const Tokens& tokens)
    : tokens(tokens), state(std::make_shared<State>(store)), flusher([state = state](const std::stop_token& stop) {
          // This mutex guards nothing and is there only because the wait needs one. The state's
          // mutex is taken after the wait, so requests are not held up while the thread sleeps.
          std::mutex sleeping;
          std::condition_variable_any woken;
          std::unique_lock lock(sleeping);
          while (!stop.stop_requested()) {
              // The condition is never true, so the wait ends after the interval or at once when a
              // stop is requested. A stop during the wait still gets one last flush.
              woken.wait_for(lock, stop, flushEvery, [] { return false; });
              const std::scoped_lock held(state->mutex);
              state->Flush();
          }
      }) {}

Rooms::~Rooms() = default;

std::variant<HttpReply, SocketHandlers> Rooms::Open(HttpRequest& head, std::shared_ptr<WebSocket> socket) {
    // The token decides which player this is; nothing that the game sends later can change it.
    std::optional<std::string> player = tokens.ForBackend().Verify(SocketToken(head), engine::DateTime::UtcNow());
    if (!player)
        return HttpReply{401, "null"};

    auto peer = std::make_shared<Peer>();
    peer->player = std::move(*player);
    peer->socket = socket;
    {
        const std::scoped_lock lock(state->mutex);
        // One room socket a player: the one before goes as if it had closed.
        if (const auto before = state->peers.find(peer->player); before != state->peers.end()) {
            // Keeps the old peer alive after it is erased from the map, as it still has to be told
            // and closed.
            const std::shared_ptr<Peer> old = before->second;
            state->LeaveRoom(*old);
            state->peers.erase(before);
            old->Send(Encode(Kind::Error, RoomError{Code::SessionEnded, "signed in elsewhere"}));
            old->socket->Close();
        }
        // Registered before the account is read, so that a second socket opened meanwhile finds
        // this one and replaces it.
        state->peers[peer->player] = peer;
    }
    const std::weak_ptr<State> weakState = state;
    struct Shown {
        std::string nick;
        std::string club;
        std::string avatar;
    };
    const auto shown = std::make_shared<Shown>();
    // The left join keeps a player who is in no club, whom a plain join would leave out as if
    // there were no account.
    state->store.SubmitRead({
        .work =
            [shown, player = peer->player](Database& db) {
                *shown = db.One<Shown>("SELECT nick, club, avatar FROM players"
                                       " LEFT JOIN club_members ON player = id WHERE id = ?",
                                       player);
            },
        .done =
            [weakState, peer, shown](std::exception_ptr failure) {
                const std::shared_ptr<State> held = weakState.lock();
                if (!held)
                    return;
                const std::scoped_lock lock(held->mutex);
                if (failure) {
                    peer->Send(Encode(Kind::Error, RoomError{Code::SessionEnded, "no account"}));
                    return peer->socket->Close();
                }
                peer->nickname = shown->nick;
                peer->club = shown->club;
                peer->avatar = shown->avatar;
                // Set before the replay, and under the mutex, so a request that arrives now runs
                // after the ones that waited.
                peer->ready = true;
                for (const std::string& text : std::exchange(peer->waiting, {}))
                    held->Receive(peer, text);
            },
    });

    // The socket holds its handlers, so these hold the peer weakly: the service holds it while it is connected.
    const std::weak_ptr<Peer> weakPeer = peer;
    return SocketHandlers{
        .onText =
            [weakState, weakPeer](std::string text) {
                // Declared before the lock, so it is released after it: if this were the last hold
                // on the state, the mutex would still exist when it is unlocked.
                const std::shared_ptr<State> held = weakState.lock();
                const std::shared_ptr<Peer> peer = weakPeer.lock();
                if (!held || !peer)
                    return;
                const std::scoped_lock lock(held->mutex);
                if (peer->ready)
                    held->Receive(peer, text);
                else if (peer->waiting.size() < RoomLimits::requestBurst)
                    peer->waiting.push_back(std::move(text));
            },
        .onBinary =
            [weakState, weakPeer](std::string bytes) {
                const std::shared_ptr<State> held = weakState.lock();
                const std::shared_ptr<Peer> peer = weakPeer.lock();
                if (!held || !peer)
                    return;
                const std::scoped_lock lock(held->mutex);
                // Packets that come before the peer is ready are dropped, not kept, since it
                // cannot be in a room yet.
                if (peer->ready)
                    held->Relay(*peer, bytes);
            },
        .onClose =
            [weakState, weakPeer] {
                const std::shared_ptr<State> held = weakState.lock();
                const std::shared_ptr<Peer> peer = weakPeer.lock();
                if (!held || !peer)
                    return;
                const std::scoped_lock lock(held->mutex);
                const auto found = held->peers.find(peer->player);
                // A replaced socket closes after the new one has taken its place under the same
                // player. Without the comparison its closing would remove the new peer.
                if (found == held->peers.end() || found->second != peer)
                    return;
                held->LeaveRoom(*peer);
                held->peers.erase(found);
            },
    };
}

} // namespace server
