/*
 * Checks the room socket: the lobby, passwords, cars, calls between players, kicking and the
 * change of master. Each RoomPlayer is one socket of a player who is already signed in over HTTP.
 * Do sends a request and gives its answer, Refusal gives the error code of one that must fail, and
 * Await and NextPacket pick up what the server sends because of somebody else. Many tests put
 * false names or senders into a message, to show that the server replaces them with what it knows.
 */
#include "server/backend_player.h"
#include "server/server_test.h"
#include "support/room_peer.h"
#include "wire/rooms/car_packet.h"
#include "wire/rooms/room_message.h"

#include <cmath>

namespace testing_support {
namespace {

using Kind = wire::RoomMessageKind;
using Code = wire::RoomError::Code;

/// A player of the server's tests on the room socket.
struct RoomPlayer : RoomPeer {
    // The socket is opened with the token of a separate backend sign-in, not with the one the
    // Player uses for HTTP.
    explicit RoomPlayer(const Player& player)
        : RoomPeer(player.url, BackendPlayer::SignIn(player).At("token").AsText()) {}
};

// Refusals are compared as plain numbers, and a scoped enum does not convert by itself.
int CodeOf(Code code) {
    return static_cast<int>(code);
}

// The password is put into the properties and named among the lobby properties too, so that a test
// can see it being removed from both.
Json NewRoom(const std::string& name, int size, const std::string& password = "") {
    return Object{{"name", name},
                  {"maxPlayers", size},
                  {"password", password},
                  {"properties", Object{{"location", "City"}, {"environment", 1}, {"password", password}}},
                  {"lobbyProperties", Json::Array{"location", "environment", "password"}}};
}

Json Joining(const std::string& name, const std::string& password = "") {
    return Object{{"name", name}, {"password", password}};
}

// The order counts, as the server and the tests read these values by position. Apart from the VIN,
// the leading texts are false claims about the player.
Json CarData(const std::string& vin) {
    return Json::Array{vin, "Anyone", "Not my club", "someone else", "../BotsAvatars/1", 1.5, 0.25, -300};
}

// The x coordinate tells packets apart: a test sends different values and sees which one arrives.
std::string Packet(int view, float x = 1) {
    wire::CarPacket packet;
    packet.position = {x, 0, 2};
    packet.frontSuspension = {0.5f, 0.5f};
    packet.rearSuspension = {0.5f, 0.5f};
    return wire::EncodeCarPacket(view, packet);
}

struct Rooms : ServerTest {
    static Json Car(const std::string& vin) {
        return Object{{"prefab", wire::networkCarPrefab}, {"data", CarData(vin)}};
    }

    // Members are built in this order, after the fixture's ann and bob exist. Cat has no socket
    // yet; a test opens one when it needs a third player.
    Player cat = NewPlayer();
    RoomPlayer a{ann};
    RoomPlayer b{bob};
    std::string annsCar = ann.Buy(CheapCar());
    std::string bobsCar = bob.Buy(CheapCar());
};

TEST_F(Rooms, TheLobbyShowsThatARoomHasAPasswordAndTheServerChecksIt) {
    // Bob enters the lobby first, so that the creation of the room reaches him as a new list.
    b.Do(Kind::Lobby);
    const Json joined = a.Do(Kind::Create, NewRoom("Sunset cruise", 2, "hop123"));
    EXPECT_EQ(joined.At("master"), joined.At("you"));

    const Json list = b.Await(Kind::RoomList);
    ASSERT_EQ(list.At("rooms").AsArray().size(), 1u);
    const Json& room = list.At("rooms").AsArray()[0];
    EXPECT_EQ(List(room.At("name"), room.At("players"), room.At("maxPlayers"), room.At("hasPassword")),
              List("Sunset cruise", 1, 2, true));
    // Whatever the creator sent, the password itself never reaches anybody.
    EXPECT_EQ(room.At("properties"), Json(Object{{"environment", 1}, {"location", "City"}}));
    // Ann is still in her first room, and that is the reason for the refusal.
    EXPECT_EQ(a.Refusal(Kind::Create, NewRoom("Another", 2)), CodeOf(Code::NotAllowed));

    // Part of the password and no password at all fail alike, while a room that does not exist
    // gives a different code.
    EXPECT_EQ(b.Refusal(Kind::Join, Joining("Sunset cruise", "hop12")), CodeOf(Code::WrongPassword));
    EXPECT_EQ(b.Refusal(Kind::Join, Joining("Sunset cruise")), CodeOf(Code::WrongPassword));
    EXPECT_EQ(b.Refusal(Kind::Join, Joining("Nowhere", "hop123")), CodeOf(Code::NotFound));
    EXPECT_EQ(b.Do(Kind::Join, Joining("Sunset cruise", "hop123")).At("actors").AsArray().size(), 2u);
    EXPECT_EQ(a.Await(Kind::PlayerEntered).At("userId"), bob.id);

    RoomPlayer c(cat);
    // The password is right, but ann and bob fill the two places. Once bob leaves, the same
    // request succeeds.
    EXPECT_EQ(c.Refusal(Kind::Join, Joining("Sunset cruise", "hop123")), CodeOf(Code::RoomFull));
    b.Do(Kind::Leave);
    EXPECT_EQ(c.Do(Kind::Join, Joining("Sunset cruise", "hop123")).At("actors").AsArray().size(), 2u);
}

TEST_F(Rooms, RefusesRoomsThatCannotBeShown) {
    // One fault each: no name, a line break, 40 characters, a single place, and one place above
    // the limit.
    for (const Json& room : {NewRoom("", 4), NewRoom("Line\nbreak", 4), NewRoom(std::string(40, 'x'), 4),
                             NewRoom("Tiny", 1), NewRoom("Huge", wire::RoomLimits::mostPlayers + 1)})
        EXPECT_EQ(a.Refusal(Kind::Create, room), CodeOf(Code::BadInput)) << room.Dump();
    // NewRoom already sets three properties, and these ten make it thirteen.
    Json tooMany = NewRoom("Many", 4);
    for (int i = 0; i < 10; ++i)
        tooMany["properties"][fmt::format("p{}", i)] = i;
    EXPECT_EQ(a.Refusal(Kind::Create, tooMany), CodeOf(Code::BadInput));
}

TEST_F(Rooms, OnlyTheOwnerStreamsItsCarAndOnlyWellFormedPacketsPass) {
    a.Do(Kind::Create, NewRoom("Meet", 4));
    b.Do(Kind::Join, Joining("Meet"));
    const Json view = a.Do(Kind::Instantiate, Car(annsCar));
    // The name, id, club and picture on a car are the socket's, whatever the data said.
    const auto shown = [&](wire::NetworkCarData value) { return view.At("data").AsArray()[static_cast<int>(value)]; };
    EXPECT_EQ(shown(wire::NetworkCarData::PlayerId), ann.id);
    EXPECT_EQ(shown(wire::NetworkCarData::Club), "");
    EXPECT_EQ(shown(wire::NetworkCarData::Avatar), ann.Get("profile/my").At("Avatar"));
    // The others get exactly the view that the owner got as an answer.
    EXPECT_EQ(b.Await(Kind::Instantiated), view);
    const int id = static_cast<int>(view.At("viewId").AsInteger());

    a.socket.SendBinary(Packet(id, 3));
    const std::optional<std::string> relayed = b.NextPacket();
    ASSERT_TRUE(relayed);
    // The packet is passed on byte for byte.
    EXPECT_EQ(*relayed, Packet(id, 3));

    std::string truncated = Packet(id);
    truncated.pop_back();
    std::string notFinite = Packet(id, std::nanf(""));
    // Cut short, not a number, a view that is not ann's car, and no car packet at all. None gets
    // an answer, so the good packet sent last is the proof: it must be the next one bob receives.
    for (const std::string& bad : {truncated, notFinite, Packet(id + 1), std::string("\x02junk")})
        a.socket.SendBinary(bad);
    b.socket.SendBinary(Packet(id, 9)); // not bob's car
    a.socket.SendBinary(Packet(id, 4));
    EXPECT_EQ(b.NextPacket(), Packet(id, 4));
    // Ann receives neither bob's packet for her car nor her own ones back. The short wait is
    // needed because there is nothing to wait for.
    EXPECT_FALSE(a.NextPacket(std::chrono::milliseconds(200)));

    // One car each, of the one template, with values that fit.
    EXPECT_EQ(a.Refusal(Kind::Instantiate, Car(annsCar)), CodeOf(Code::NotAllowed));
    // One value too few, and below it a text at index 5, where a number belongs.
    Json short_ = CarData(bobsCar);
    short_.AsArray().pop_back();
    Json infinite = CarData(bobsCar);
    infinite.AsArray()[5] = "far";
    for (const Json& data : {short_, infinite})
        EXPECT_EQ(b.Refusal(Kind::Instantiate, Object{{"prefab", wire::networkCarPrefab}, {"data", data}}),
                  CodeOf(Code::BadInput));
    EXPECT_EQ(b.Refusal(Kind::Instantiate, Object{{"prefab", "Bomb"}, {"data", CarData(bobsCar)}}),
              CodeOf(Code::NotFound));
}

TEST_F(Rooms, APlayerDrivesOnlyACarOfTheirOwnThatIsNotOnSale) {
    a.Do(Kind::Create, NewRoom("Meet", 4));
    b.Do(Kind::Join, Joining("Meet"));
    const std::string onSale = bob.Buy(CheapCar());
    // Opening a sale is what makes this second car unusable; bob still owns it.
    EXPECT_TRUE(bob.Post("trade/open", Object{{"vin", onSale},
                                              {"price", Object{{"price", 100}}},
                                              {"priceBuyNow", Object{{"price", 0}}},
                                              {"period", 6},
                                              {"type", 2}})
                    .IsObject());
    for (const std::string& vin : {annsCar, onSale, std::string("VIN-of-nobody")})
        EXPECT_EQ(b.Refusal(Kind::Instantiate, Car(vin)), CodeOf(Code::NotAllowed)) << vin;
    // Await gives null when the time runs out, so null means that no refused car was announced.
    EXPECT_TRUE(a.Await(Kind::Instantiated, std::chrono::milliseconds(300)).IsNull()) << "nobody saw them";

    const Json view = b.Do(Kind::Instantiate, Car(bobsCar));
    EXPECT_EQ(view.At("data").AsArray()[static_cast<int>(wire::NetworkCarData::Vin)], bobsCar);
    EXPECT_EQ(a.Await(Kind::Instantiated), view);
}

TEST_F(Rooms, CallsGoToTheOthersFromTheirRightfulSenders) {
    a.Do(Kind::Create, NewRoom("Meet", 4));
    const Json joined = b.Do(Kind::Join, Joining("Meet"));
    // The number the room gives bob on joining; calls name their sender and target by it, not by
    // the player's id.
    const int bob_ = static_cast<int>(joined.At("you").AsInteger());
    const int view = static_cast<int>(a.Do(Kind::Instantiate, Car(annsCar)).At("viewId").AsInteger());
    const auto call = [](int viewId, std::string method, Json::Array args, std::optional<int> target = {}) {
        // The sender is given as 0 each time, which the server must overwrite: ann's call below
        // arrives with sender 1.
        Json body = Object{{"viewId", viewId}, {"method", std::move(method)}, {"args", std::move(args)}, {"sender", 0}};
        if (target)
            body["target"] = *target;
        return body;
    };

    a.Do(Kind::Rpc, call(view, "RpcFrontLights", {true}));
    const Json lights = b.Await(Kind::Rpc);
    EXPECT_EQ(List(lights.At("method"), lights.At("args"), lights.At("sender")),
              List("RpcFrontLights", Json::Array{true}, 1));
    // The three refusals differ: somebody else's car, an argument of the wrong type, and a method
    // that does not exist.
    EXPECT_EQ(b.Refusal(Kind::Rpc, call(view, "RpcHornSound", {})), CodeOf(Code::NotAllowed));
    EXPECT_EQ(a.Refusal(Kind::Rpc, call(view, "RpcFrontLights", {"yes"})), CodeOf(Code::BadInput));
    EXPECT_EQ(a.Refusal(Kind::Rpc, call(view, "RpcSelfDestruct", {})), CodeOf(Code::NotFound));

    // The chat reaches everybody, its sender too, under the sender the server knows.
    b.Do(Kind::Rpc, call(wire::roomChatViewId, wire::chatRpc, {"hi"}));
    EXPECT_EQ(a.Await(Kind::Rpc).At("sender"), bob_);
    EXPECT_EQ(b.Await(Kind::Rpc).At("args"), Json(Json::Array{"hi"}));
    EXPECT_EQ(b.Refusal(Kind::Rpc, call(wire::roomChatViewId, wire::chatRpc, {"two\nlines"})), CodeOf(Code::BadInput));

    // Only the master kicks; the one kicked is out at once.
    EXPECT_EQ(b.Refusal(Kind::Rpc, call(wire::networkManagerViewId, wire::kickRpc, {"", "because"}, 1)),
              CodeOf(Code::NotAllowed));
    // The server replaces the name in the first argument and lets the reason through.
    a.Do(Kind::Rpc, call(wire::networkManagerViewId, wire::kickRpc, {"Not my name", "High Ping"}, bob_));
    const Json kick = b.Await(Kind::Rpc);
    EXPECT_EQ(kick.At("args").AsArray()[1], "High Ping");
    EXPECT_NE(kick.At("args").AsArray()[0], "Not my name");
    EXPECT_FALSE(b.Await(Kind::Kicked).IsNull());
    // Chat worked for bob a moment ago, so this refusal shows that he is no longer in the room.
    EXPECT_EQ(b.Refusal(Kind::Rpc, call(wire::roomChatViewId, wire::chatRpc, {"still here?"})),
              CodeOf(Code::NotInRoom));
}

TEST_F(Rooms, TheMasterHandsOverWhenLeavingAndTheLastOneClosesTheRoom) {
    a.Do(Kind::Create, NewRoom("Meet", 4));
    const int bob_ = static_cast<int>(b.Do(Kind::Join, Joining("Meet")).At("you").AsInteger());
    a.Do(Kind::Instantiate, Car(annsCar));
    {
        RoomPlayer again(ann); // a second socket of the same player takes the place of the first
        const Json left = b.Await(Kind::PlayerLeft);
        // Bob becomes master as soon as ann's first socket is dropped, and ann comes back below as
        // an ordinary member.
        EXPECT_EQ(left.At("master"), bob_);
        again.Do(Kind::Join, Joining("Meet"));
        // The car of the one who left has gone with them.
        EXPECT_TRUE(again.Await(Kind::Instantiated, std::chrono::milliseconds(300)).IsNull());
    }
    // The second socket closes at the end of the block above. Waiting for that news makes sure
    // that bob is the last one in the room when he leaves.
    b.Await(Kind::PlayerLeft);
    b.Do(Kind::Leave);
    RoomPlayer c(cat);
    // Cat connects only now, so the list is fresh and shows that the empty room is gone.
    EXPECT_TRUE(c.Do(Kind::Lobby).At("rooms").AsArray().empty());
}

} // namespace
} // namespace testing_support
