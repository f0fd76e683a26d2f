#include "engine/async/time.h"
#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"
#include "game/multiplayer/rooms/network_player_car.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"
#include "game/vehicle/input/base_vehicle_input.h"
#include "support/scene_test.h"
#include "support/test_ground.h"

#include <cmath>
#include <deque>
#include <random>

namespace game {
namespace {

/// Packets from one game to another as a poor network carries them: late by a delay that varies, some lost, and
/// still in order, since the stream is one connection.
class LossyLink {
public:
    LossyLink(double delay, double jitter, double loss, uint32_t seed)
        : delay(delay), jitter(jitter), loss(loss), random(seed) {}

    void Send(std::string frame, double now) {
        if (std::uniform_real_distribution<double>(0, 1)(random) < loss)
            return;
        const double late = delay + std::uniform_real_distribution<double>(-jitter, jitter)(random);
        lastArrival = std::max(lastArrival, now + late);
        inFlight.push_back({lastArrival, std::move(frame)});
    }

    /// What has arrived by now.
    std::vector<std::string> Receive(double now) {
        std::vector<std::string> arrived;
        while (!inFlight.empty() && inFlight.front().first <= now) {
            arrived.push_back(std::move(inFlight.front().second));
            inFlight.pop_front();
        }
        return arrived;
    }

private:
    double delay, jitter, loss;
    std::mt19937 random;
    double lastArrival = 0;
    std::deque<std::pair<double, std::string>> inFlight;
};

std::span<const uint8_t> Bytes(const std::string& frame) {
    return {reinterpret_cast<const uint8_t*>(frame.data()), frame.size()};
}

class NetworkCar : public testing_support::SceneTest {
protected:
    NetworkCar() {
        // Both are driven by what the test sets, not by the keys.
        for (CarSettings* car : {&sender, &remote})
            car->input->SetEnabled(false);
        interpolation.Init({}, remote);
    }

    /// The remote copy drives beside the sender, so that the two never touch.
    CarPacket Beside(CarPacket packet) const {
        packet.position[0] += lane;
        return packet;
    }

    static constexpr float lane = 12;
    testing_support::TestGround ground;
    CarSettings& sender = ground.SpawnStock("Bellwether", {-lane / 2, 0.2f, -40});
    CarSettings& remote = ground.SpawnStock("Bellwether", {lane / 2, 0.2f, -40});
    VehicleInterpolationStrategy interpolation;
};

TEST_F(NetworkCar, APacketCarriesTheWholeStateAndOnlyAWellFormedOneIsRead) {
    const CarPacket packet = WriteCarPacket(sender);
    const std::string frame = wire::EncodeCarPacket(1234, packet);
    // Seven inputs, four movement values of 17 floats, and a spring target for each wheel.
    EXPECT_EQ(frame.size(), 10u + 4 * (17 + 4));
    EXPECT_EQ(wire::CarPacketView(Bytes(frame)), 1234);
    ASSERT_TRUE(wire::DecodeCarPacket(Bytes(frame)));
    EXPECT_EQ(wire::EncodeCarPacket(1234, *wire::DecodeCarPacket(Bytes(frame))), frame);

    const auto spoilt = [&](size_t at, uint8_t value) {
        std::string bad = frame;
        bad[at] = static_cast<char>(value);
        return bad;
    };
    std::string nan = frame;
    const float notANumber = std::nanf("");
    std::memcpy(nan.data() + 10 + 4 * 4, &notANumber, 4); // the position's x
    for (const std::string& bad : {frame.substr(0, frame.size() - 1), frame + "x", spoilt(0, 2), spoilt(5, 9),
                                   spoilt(8, 4), spoilt(9, 100), nan, std::string()})
        EXPECT_FALSE(wire::DecodeCarPacket(Bytes(bad))) << bad.size();
}

TEST_F(NetworkCar, APacketThatDoesNotFitTheCarChangesNothing) {
    CarPacket packet = Beside(WriteCarPacket(sender));
    packet.throttle = 1;
    packet.rearSuspension.pop_back();
    EXPECT_FALSE(ReadCarPacket(remote, interpolation, packet));
    EXPECT_EQ(remote.controller->ThrottleInput(), 0);
    EXPECT_FALSE(interpolation.HasInput());

    packet.rearSuspension.push_back(0.3f);
    EXPECT_TRUE(ReadCarPacket(remote, interpolation, packet));
    EXPECT_EQ(remote.controller->ThrottleInput(), 1);
}

TEST_F(NetworkCar, StaysWhereItWasSpawnedUntilTheFirstPacketAndTeleportsOnlyWhenFarOff) {
    const Vec3 spawned = remote.GetNode().Position();
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        interpolation.LateUpdate(Time::Delta());
    }
    EXPECT_LT(glm::distance(remote.GetNode().Position(), spawned), 0.1f);

    struct Case {
        float away;
        float trigger;
        bool teleports;
    };
    for (const Case c : {Case{4, 10, true}, Case{3, 10, false}, Case{4, 0, false}}) {
        VehicleInterpolationStrategy strategy;
        strategy.Init({.teleportSquareMagnitudeTrigger = c.trigger}, remote);
        const Vec3 here = remote.GetNode().Position();
        const Vec3 target = here + Vec3(c.away, 0, 0);
        strategy.AddInput(target, remote.GetNode().Rotation(), Vec3(0), Vec3(0));
        strategy.LateUpdate(Time::step);
        EXPECT_EQ(strategy.teleported, c.teleports) << c.away << " m with a trigger of " << c.trigger;
        // Placed there at once, or left for the simulation and the pulls to close the gap.
        EXPECT_NEAR(glm::distance(remote.GetNode().Position(), target), c.teleports ? 0 : c.away, 0.01f) << c.away;
        RunFrames();
    }

    // A state that arrives late, of a car at speed: the car is where that state has come by now, and stays there.
    VehicleInterpolationStrategy late;
    late.Init({}, remote);
    const Vec3 here = remote.GetNode().Position();
    late.AddInput(here - Vec3(0, 0, 4), remote.GetNode().Rotation(), Vec3(0, 0, 20), Vec3(0));
    RunSeconds(0.2);
    late.LateUpdate(Time::step);
    EXPECT_FALSE(late.teleported);
    EXPECT_TRUE(late.simulationLerpPos);
}

TEST_F(NetworkCar, AGentlePullAimsAheadOfTheLastStateByItsAgeTimesTheSpeed) {
    // Beside the streamed state and slower than a firm pull needs: the gentle one runs.
    const Vec3 target = remote.GetNode().Position() + Vec3(2.5f, 0, 0);
    const Vec3 streamed(0, 0, 3);
    interpolation.AddInput(target, remote.GetNode().Rotation(), streamed, Vec3(0));
    const double sent = Time::Now();
    RunSeconds(0.3);
    Rigidbody& body = *remote.carRigidbody;
    body.SetVelocity(streamed);
    body.SetAngularVelocity(Vec3(0));
    const Vec3 p = body.Position();
    const float age = static_cast<float>(Time::Now() - sent);
    interpolation.LateUpdate(Time::step);
    ASSERT_TRUE(interpolation.slowSpeedLerpPos);

    const Vec3 pull = body.Velocity() - streamed;
    const Vec3 aim = target + streamed * age * glm::length(streamed) - p;
    EXPECT_GT(glm::dot(glm::normalize(pull), glm::normalize(aim)), 0.999f);
}

TEST_F(NetworkCar, FollowsThroughDelayJitterAndLossWithoutSnapping) {
    LossyLink link(0.15, 0.05, 0.05, 7);
    constexpr double sendEvery = 1 / NetworkPlayerCar::sendRate;
    double sentAt = -1;
    Vec3 drawn = remote.GetNode().Position();
    float worstExcess = 0;
    int teleports = 0;
    const int frames = 6 * 60;
    for (int frame = 0; frame < frames; ++frame) {
        // Away, then into a long bend.
        sender.controller->SetThrottleInput(frame < 4 * 60 ? 1.f : 0.3f);
        sender.controller->SetSteerInput(frame < 3 * 60 ? 0.f : 0.35f);
        const double now = Time::Now();
        if (now - sentAt >= sendEvery) {
            sentAt = now;
            link.Send(wire::EncodeCarPacket(1, Beside(WriteCarPacket(sender))), now);
        }
        for (const std::string& frameBytes : link.Receive(now))
            if (const std::optional<CarPacket> packet = wire::DecodeCarPacket(Bytes(frameBytes)))
                ASSERT_TRUE(ReadCarPacket(remote, interpolation, *packet));

        const float before = glm::length(sender.carRigidbody->Velocity());
        RunFrames();
        interpolation.LateUpdate(Time::Delta());
        teleports += interpolation.teleported;
        const float after = glm::length(sender.carRigidbody->Velocity());
        const Vec3 now_ = remote.GetNode().Position();
        // What the car that it copies covers in a frame, with some room for a pull toward the stream.
        const float allowed = (std::max(before, after) * 1.3f + 0.5f) * Time::FixedDelta();
        worstExcess = std::max(worstExcess, glm::distance(now_, drawn) - allowed);
        drawn = now_;
    }
    EXPECT_EQ(teleports, 0);
    EXPECT_LE(worstExcess, 0) << "a frame moved the car further than its speed allows";
    EXPECT_GT(glm::length(sender.carRigidbody->Velocity()), 8);
    // It kept up: a few metres behind at most, as the delay would put it.
    EXPECT_LT(glm::distance(remote.GetNode().Position() - Vec3(lane, 0, 0), sender.GetNode().Position()), 6.f);
}

TEST_F(NetworkCar, ItsInstantiationIsReadOnlyWhenEveryValueFits) {
    const NetworkCarData good{VIN::Parse("VIN-1"), "Ann", "", "uid", "3", {1, 2, 3}};
    ASSERT_TRUE(NetworkCarData::Read(good.ToArray()));
    EXPECT_EQ(NetworkCarData::Read(good.ToArray())->spawnPosition, Vec3(1, 2, 3));

    const auto with = [&](int at, Json value) {
        Json::Array values = good.ToArray();
        values[at] = std::move(value);
        return values;
    };
    Json::Array shortOne = good.ToArray();
    shortOne.pop_back();
    for (const Json::Array& bad : {shortOne, with(0, ""), with(1, 7), with(5, "far"), with(7, nullptr)})
        EXPECT_FALSE(NetworkCarData::Read(bad)) << Json(bad).Dump();
}

} // namespace
} // namespace game
