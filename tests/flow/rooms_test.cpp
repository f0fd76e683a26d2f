#include "driver/driver.h"
#include "engine/async/time.h"
#include "engine/math/math_json.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/app/startup/launch.h"
#include "game/core/config/version.h"
#include "game/multiplayer/backend/backend_connection_service.h"
#include "game/multiplayer/rooms/network_room_views.h"
#include "game/multiplayer/rooms/screens/lobby_dialog.h"
#include "game/multiplayer/rooms/screens/network_gameplay_widget.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"
#include "game/world/city/teleports.h"
#include "server/player.h"
#include "support/backend_sign_in.h"
#include "support/log_watch.h"
#include "support/matchers.h"
#include "support/poor_network.h"
#include "support/room_peer.h"
#include "support/server_process.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing_support::PoorNetwork;
using testing_support::RoomPeer;
using Kind = wire::RoomMessageKind;

/// The whole game on a `curbhop-server` of its own, straight or through a poor network, in a room with players
/// whom the test plays by their sockets alone.
class RoomPlay : public testing::Test {
protected:
    void Start(std::optional<PoorNetwork::Settings> network = {}) {
        if (network)
            poor.emplace(server.url, *network);
        launch.emplace(Launch::Options{
            .dataFolder = folder.path / "player", .serverUrl = poor ? poor->Url() : server.url, .offscreen = true});
        Renderer::Get().drawing = false;
    }

    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) {
            try {
                driver::Command::Execute(player, driver::Line::Parse(line));
            } catch (const Error& error) {
                throw Error("{}: {}", line, error.what());
            }
        }
    }

    void OpenLobby() {
        Play({"include sign-in", "include first-car", "click \"Drive\"", "click \"Free ride with others\"",
              "expect \"Connected\""});
    }

    /// The player makes an open room, and drives in it.
    void MakeRoom(std::string_view name) {
        OpenLobby();
        Play({"click #RoomName", "key \"Left Ctrl\" down", "key A", "key \"Left Ctrl\" up",
              fmt::format("type \"{}\"", name), "click \"Create room\"", "expect \"KM/H\""});
        // The others play by the wall clock, and what they send comes in its time.
        player.waitsForOthers = true;
    }

    /// A new player on the same server, who signs in and opens the room socket.
    RoomPeer Peer(const std::string& device) {
        return RoomPeer(server.url, testing_support::BackendSessionToken(server.url, device));
    }

    /// Buys the player of that device a car of the model that the game's player drives, and gives its VIN: a room
    /// takes only a car of its player's own.
    static std::string BuyCar(const testing_support::Player& buyer) {
        return buyer.Buy(testing_support::Purchase("Bellwether", "MONEY", 22000));
    }

    static Json Room(const std::string& name, std::optional<std::string> location) {
        Json::Members properties{{"bundleVersion", gameVersion}, {"environment", QuarlenLobbyClient::EnvironmentID}};
        if (location)
            properties.emplace_back("location", *location);
        return Json::Members{{"name", name},
                             {"maxPlayers", 4},
                             {"password", ""},
                             {"properties", properties},
                             {"lobbyProperties", Json::Array{"bundleVersion", "environment", "location"}}};
    }

    static Json Car(const std::string& vin, Vec3 at) {
        return Json::Members{{"prefab", wire::networkCarPrefab},
                             {"data", Json::Array{vin, "", "", "", "avatar_3", at.x, at.y, at.z}}};
    }

    /// The copies of the others' cars that have been built.
    static std::vector<Ref<NetworkPlayerCar>> Others() {
        std::vector<Ref<NetworkPlayerCar>> built;
        if (const Ref<NetworkRoomViews> views = NetworkRoomViews::instance)
            for (const Ref<NetworkPlayerCar>& car : views->Cars())
                if (!car->IsMine() && car->initialized && car->car)
                    built.push_back(car);
        return built;
    }

    static std::vector<std::string> TakeErrors() { return testing_support::LogWatch::Current().TakeErrors(); }

    const TemporaryFolder folder;
    const testing_support::ServerProcess server{folder.path};
    std::optional<PoorNetwork> poor;
    driver::Driver player;
    std::optional<Launch> launch;
};

TEST_F(RoomPlay, ARemoteCarMovesWithoutSnappingThroughDelayJitterAndLoss) {
    Start(PoorNetwork::Settings{.delay = 0.15, .jitter = 0.05, .binaryLoss = 0.05});
    MakeRoom("Poor network");
    const std::string vin = BuyCar({server.url, "other"});
    RoomPeer other = Peer("other");
    other.Do(Kind::Join, Json::Members{{"name", "Poor network"}, {"password", ""}});
    EXPECT_FALSE(other.Await(Kind::Instantiated).IsNull()) << "the player's car";

    // The player's own car drives off down the road, swerving once, and what it streams is kept: the other player
    // replays it later as its own, where the player's car has gone from the road.
    const Ref<NetworkPlayerCar> own = NetworkRoomViews::instance->Cars().front();
    CarSettings& car = *own->car;
    struct Sent {
        wire::CarPacket packet;
        float speed;
    };
    std::vector<Sent> drive;
    const std::map<int, std::string_view> keys{{0, "key W down"},   {200, "key D down"}, {215, "key D up"},
                                               {230, "key A down"}, {245, "key A up"},   {300, "key W up"}};
    for (int frame = 0; frame < 6 * 60; ++frame) {
        if (keys.contains(frame))
            Play({keys.at(frame)});
        if (frame % 4 == 0)
            drive.push_back({WriteCarPacket(car), glm::length(car.carRigidbody->Velocity())});
        player.RunFrames();
    }
    car.GetNode().SetActive(false);
    ASSERT_GT(drive.back().speed, 8);

    const wire::CarPacket& first = drive.front().packet;
    const int view = static_cast<int>(
        other.Do(Kind::Instantiate, Car(vin, {first.position[0], first.position[1], first.position[2]}))
            .At("viewId")
            .AsInteger());
    player.WaitOut([] { return Others().empty() ? std::optional<std::string>("no copy yet") : std::nullopt; });
    const Ref<NetworkPlayerCar> copy = Others().front();
    const auto drawn = [&] { return copy->car->GetNode().Position(); };

    // Fifteen packets a second of game time, late, uneven and some lost on the way: no frame may move the copy
    // further than the car it copies went then, with some room for the pull toward the stream.
    const double start = Time::Now();
    size_t sent = 0;
    Vec3 before = drawn();
    float worstExcess = -1;
    int teleports = 0;
    while (sent < drive.size() || Time::Now() < start + drive.size() / NetworkPlayerCar::sendRate + 0.5) {
        for (; sent < drive.size() && Time::Now() >= start + sent / NetworkPlayerCar::sendRate; ++sent)
            other.socket.SendBinary(wire::EncodeCarPacket(view, drive[sent].packet));
        player.RunFrames();
        float speed = 0;
        for (size_t i = sent > 10 ? sent - 10 : 0; i < std::min(sent + 10, drive.size()); ++i)
            speed = std::max(speed, drive[i].speed);
        const Vec3 now = drawn();
        worstExcess = std::max(worstExcess, glm::distance(now, before) - (speed * 1.3f + 0.5f) * Time::FixedDelta());
        teleports += copy->interpolationStrategy.teleported;
        before = now;
    }
    EXPECT_EQ(teleports, 0);
    EXPECT_LE(worstExcess, 0) << "a frame moved the copy further than its speed allows";
    const wire::CarPacket& last = drive.back().packet;
    EXPECT_LT(glm::distance(drawn(), Vec3(last.position[0], last.position[1], last.position[2])), 6.f);
    EXPECT_GT(poor->lostFrames, 0) << "of " << poor->binaryFrames;
}

TEST_F(RoomPlay, APlayerStartsAtTheSpawnPointCountedByThePlayersOnTheService) {
    Start();
    // Two players on the service and in no room, each known to it once it has answered them.
    RoomPeer first = Peer("first");
    RoomPeer second = Peer("second");
    first.Do(Kind::Lobby);
    second.Do(Kind::Lobby);
    MakeRoom("Counting");
    const wire::RoomState room = Services::Get<RoomClient>()->room.value();
    EXPECT_EQ(room.playersOnline, 3);

    RoomPeer watcher = Peer("watcher");
    watcher.Do(Kind::Join, Json::Members{{"name", "Counting"}, {"password", ""}});
    const Json::Array data = watcher.Await(Kind::Instantiated).At("data").AsArray();
    ASSERT_EQ(data.size(), 8u);
    const Vec3 spawn(data[5].AsNumber(), data[6].AsNumber(), data[7].AsNumber());
    const auto teleports = TeleportsScriptable::Load(room.properties.at("location").AsText());
    ASSERT_TRUE(teleports);
    EXPECT_THAT(spawn, testing_support::IsNear(teleports->GetPositionAt(room.playersOnline), 1e-3f));
}

TEST_F(RoomPlay, APeerWhoseCarCannotBeBuiltIsLeftOutAndALostRoomLeavesThePlayerDrivingAlone) {
    Start();
    MakeRoom("Meeting point");
    const Vec3 here = NetworkRoomViews::instance->Cars().front()->car->GetNode().Position();

    // One player's car has left the game by the time the game asks for it: that car stays out, and everyone else
    // stays in.
    const testing_support::Player seller(server.url, "broken");
    seller.Post("redeemcode/activate", "LOWANDSLOW");
    const std::string sold = BuyCar(seller);
    BuyCar(seller);
    RoomPeer broken = Peer("broken");
    broken.Do(Kind::Join, Json::Members{{"name", "Meeting point"}, {"password", ""}});
    EXPECT_FALSE(broken.Await(Kind::Instantiated).IsNull()) << "the player's car";
    broken.Do(Kind::Instantiate, Car(sold, here + Vec3(0, 0, 12)));
    EXPECT_TRUE(seller.Does("vehicles/sell", sold)); // the game runs no frame before the next line
    Play({"wait 3", "expect-no \"Cant Load Room\"", "expect-other-car count = 0"});
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Another player's car is left out")));
    EXPECT_TRUE(Services::Get<RoomClient>()->InRoom());

    const std::string vin = BuyCar({server.url, "other"});
    RoomPeer other = Peer("other");
    other.Do(Kind::Join, Json::Members{{"name", "Meeting point"}, {"password", ""}});
    const Json otherCar = other.Do(Kind::Instantiate, Car(vin, here + Vec3(0, 0, 12)));
    // Its lamps, switched while its copy here is still being built, find nothing to switch; once it stands, they do.
    const auto lamps = [&] {
        other.Do(Kind::Rpc, Json::Members{{"viewId", otherCar.At("viewId")},
                                          {"method", wire::carRpcs[0]},
                                          {"args", Json::Array{true}},
                                          {"sender", 0}});
    };
    lamps();
    Play({"expect-other-car count = 1", "wait 1", "expect-other-car tailLights = 0"});
    lamps();
    Play({"expect-other-car tailLights = 1"});
    EXPECT_TRUE(broken.Await(Kind::PlayerLeft, std::chrono::seconds(1)).IsNull()) << "the player left the room";

    // The room's socket closes under the game, as it does when the player signs in to rooms elsewhere: the others'
    // cars go with it, the player hears of it, and drives on.
    const testing_support::WebSocketClient elsewhere(server.url, "rooms/socket",
                                                     Services::Get<BackendConnectionService>()->Session()->token);
    Play({fmt::format("expect \"{}\"", NetworkRoomViews::connectionLostText), "expect-other-car count = 0",
          "click \"OK\"", "key W down", "expect-car speed > 10", "key W up", "expect-state FreerideMultiplayer"});
    for (const Ref<NetworkGameplayWidget>& widget : SceneTree::Get().FindAll<NetworkGameplayWidget>())
        EXPECT_FALSE(widget->networkButtonsCanvasGroup->IsActive()) << "the room's chat and players are gone with it";
}

TEST_F(RoomPlay, TheLobbyRefreshesOnceHoweverManyNoticesComeAndARoomWithNoKnownPlaceLeadsBackToIt) {
    Start();
    OpenLobby();
    player.waitsForOthers = true;
    RoomPeer host = Peer("host");
    const Ref<LobbyDialog> lobby = UI().GetOpenedDialog<LobbyDialog>();

    // Rooms come and go: each notice refreshes the list at once, and only the last leaves a refresh due.
    for (int i = 0; i < 10; ++i) {
        host.Do(Kind::Create, Room(fmt::format("Passing {}", i), "City"));
        host.Do(Kind::Leave);
    }
    host.Do(Kind::Create, Room("No place", std::nullopt));
    Play({"expect \"No place\""});
    const int before = lobby->refreshes;
    const Ref<Node> row = lobby->content->Child(0);
    const double watchFor = 4 * LobbyDialog::refreshSeconds - 1;
    player.RunSeconds(watchFor);
    EXPECT_LE(lobby->refreshes - before, 4) << "refreshes in " << watchFor << " s";
    EXPECT_TRUE(row) << "the rows are kept, so that a click on one is never lost";

    // A room names its place, and anyone may have made it: no place, a place that is not the game's, or a way out
    // of the game's places, each lead back to the lobby with the room left.
    RoomPeer second = Peer("second"), third = Peer("third");
    second.Do(Kind::Create, Room("Far away", "Atlantis"));
    third.Do(Kind::Create, Room("Way out", "../City"));
    Play({"expect \"Way out\""});
    struct Case {
        const char* room;
        RoomPeer& host;
    };
    for (const Case c : {Case{"No place", host}, Case{"Far away", second}, Case{"Way out", third}}) {
        Play({fmt::format("click \"{}\"", c.room), "expect \"This room's place could not be found.\"", "click \"OK\"",
              "expect \"Create room\"", "expect-state FreerideMultiplayer"});
        EXPECT_FALSE(c.host.Await(Kind::PlayerLeft).IsNull()) << c.room;
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("doesn't have a Property 'location'")))
            << c.room;
    }
}

} // namespace
} // namespace game
