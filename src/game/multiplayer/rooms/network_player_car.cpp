/*
 * Builds one player's car for a room and keeps its copies in step. A view's values are checked,
 * the vehicle factory builds the car from the VIN, and `initialized` then opens the gate for
 * traffic. On the owner's game Update packs the car into a CarPacket and streams it, while
 * switches go out as calls through Send. On the other games OnPacket applies inputs, springs and
 * bed at once and hands the pose to the interpolation, which LateUpdate advances. Writer and
 * reader must walk springs and bed parts in the same order, since the packet carries bare lists.
 */
#include "game/multiplayer/rooms/network_player_car.h"

#include "engine/async/time.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/node.h"
#include "game/core/registry/registries.h"
#include "game/core/states/game_states.h"
#include "game/core/storage/settings_assistant.h"
#include "game/multiplayer/rooms/game_manager_network.h"
#include "game/ui/dialogs/ui_base_element.h"
#include "game/vehicle/bed/bed_dance_controller.h"
#include "game/vehicle/bed/bed_frame.h"
#include "game/vehicle/bed/bed_spinner.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/car/minimap_tracking.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"
#include "game/vehicle/factory/vehicle_factory_interface.h"
#include "game/vehicle/input/base_vehicle_input.h"
#include "game/vehicle/input/local_multiplayer_input.h"
#include "game/vehicle/suspension/base_suspension_controller.h"
#include "game/vehicle/suspension/vehicle_suspension.h"

#include <cmath>

namespace game {
namespace {

Vec3 ToVec(const std::array<float, 3>& v) {
    return {v[0], v[1], v[2]};
}

std::array<float, 3> FromVec(Vec3 v) {
    return {v.x, v.y, v.z};
}

// The array holds x, y, z, w as FromQuat writes it, while the Quat constructor takes w first.
// Normalising makes a rotation that arrives with another length a unit one again.
Quat ToQuat(const std::array<float, 4>& q) {
    return glm::normalize(Quat(q[3], q[0], q[1], q[2]));
}

std::array<float, 4> FromQuat(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

/// The spring controllers of one axle, in the car's order.
std::vector<Ref<BaseSuspensionController>> Axle(const CarSettings& car, AxisPosition axle) {
    std::vector<Ref<BaseSuspensionController>> springs;
    // A car without suspension gives an empty list, so a packet fits it only with no spring
    // targets.
    if (car.suspension)
        for (const Ref<BaseSuspensionController>& spring : car.suspension->suspensions)
            if (spring && spring->axisPosition == axle)
                springs.push_back(spring);
    return springs;
}

/// The bed's parts that a car has, in the order they travel: the four frames, then the spinner.
template <class Visit>
void ForEachBedPart(const CarSettings& car, Visit visit) {
    if (!car.HasBed())
        return;
    // ReceiveBed fills the parts by the same walk and skips absent ones alike. A change of order
    // here must be made there too, or rotations land on the wrong parts.
    for (const Ref<BedFrame>& frame : car.GetBedDanceController()->frames)
        if (frame)
            visit(frame->targetRotation);
    if (car.GetBedDanceController()->spiner)
        visit(car.GetBedDanceController()->spiner->targetRotation);
}

} // namespace

// Five texts and then three numbers, in the order of the indices that Read looks them up by; both
// ends must agree on it.
Json::Array NetworkCarData::ToArray() const {
    return {vin.ToString(), playerName,      playerClub,      playerID,
            avatar,         spawnPosition.x, spawnPosition.y, spawnPosition.z};
}

std::optional<NetworkCarData> NetworkCarData::Read(const Json::Array& values) {
    using enum wire::NetworkCarData;
    // The count is checked first, so every index used below exists.
    if (std::ssize(values) != static_cast<int>(Count))
        return std::nullopt;
    for (int i = 0; i < static_cast<int>(Count); ++i) {
        const Json& value = values[i];
        // Everything before X must be text; X and what follows must be finite numbers.
        const bool fits =
            i < static_cast<int>(X) ? value.IsText() : value.IsNumber() && std::isfinite(value.AsNumber());
        if (!fits)
            return std::nullopt;
    }
    const auto text = [&](wire::NetworkCarData at) { return values[static_cast<int>(at)].AsText(); };
    const auto number = [&](wire::NetworkCarData at) {
        return static_cast<float>(values[static_cast<int>(at)].AsNumber());
    };
    NetworkCarData data{VIN::Parse(text(Vin)), text(Nickname), text(Club),
                        text(PlayerId),        text(Avatar),   Vec3(number(X), number(Y), number(Z))};
    // The length squares the coordinates in float, so 1e20, finite by itself, overflows to
    // infinity here and the whole record is refused.
    if (data.vin.IsEmpty() || !std::isfinite(glm::length(data.spawnPosition)))
        return std::nullopt;
    return data;
}

NetworkPlayerCar& NetworkPlayerCar::Create(const RoomView& view, Node& parent) {
    Node& holder = parent.AddChild(fmt::format("{} {}", wire::networkCarPrefab, view.viewId));
    NetworkPlayerCar& car = holder.AddComponent<NetworkPlayerCar>();
    // The view's id, owner and `mine` are set before the handlers and OnInstantiate, which filter
    // and choose by them.
    car.viewId = view.viewId;
    car.owner = view.owner;
    car.mine = view.owner == car.client->LocalActor();
    car.client->onRpc.Subscribe(Bind(&car, &NetworkPlayerCar::OnRpc));
    car.client->onPacket.Subscribe(Bind(&car, &NetworkPlayerCar::OnPacket));
    // The build is not awaited: the caller can get the component back while `car` is still null
    // and `initialized` false, and the handlers drop traffic until that changes.
    car.OnInstantiate(view);
    return car;
}

// The view is taken by value, so the coroutine's frame holds its own copy and the caller's may go
// while the build is suspended.
Task<> NetworkPlayerCar::OnInstantiate(RoomView view) {
    const std::optional<NetworkCarData> data = NetworkCarData::Read(view.data);
    if (!data) {
        FailSpawn(fmt::format("the car of view {} came with values that do not fit", view.viewId));
        co_return;
    }
    playerName = data->playerName;
    playerClub = data->playerClub;
    playerID = data->playerID;
    avatar = data->avatar;
    LogInfo("Network car of {}: {} at {}", playerID, data->vin, ToJsonText(data->spawnPosition));

    const Ref<CarSettings> spawned = co_await SpawnCar(data->vin, data->spawnPosition);
    // SpawnCar has already reported the failure through FailSpawn, which for another player's car
    // also destroys this node, so nothing more is done here.
    if (!spawned)
        co_return;
    // Init comes before the listener, so that switches flipped by the listener already pass the
    // `initialized` test in Send.
    Init(*spawned);
    if (!IsMine()) {
        SpawnBillboardNickname(*spawned);
        SettingsAssistant::AddRecentlyPlayedWithUser(UID::Parse(playerID));
    } else if (OnVehicleSpawned) {
        OnVehicleSpawned(*spawned);
    }
}

Task<Ref<CarSettings>> NetworkPlayerCar::SpawnCar(VIN vin, Vec3 position) {
    LogInfo("Spawn Network Vehicle: {0} spawn pos: {1}; Send Rate:{2}", vin, ToJsonText(position), sendRate);
    SpawnedVehicle spawned;
    try {
        // The factory can fail by throwing or by giving no car; both ways end in FailSpawn and a
        // null result.
        spawned = co_await ManagerLocator::Get<IVehicleFactory>()->CreateVehicleForMultiplayer(vin, position, IsMine());
    } catch (const std::exception& error) {
        FailSpawn(fmt::format("the car {} could not be built: {}", vin, error.what()));
        co_return nullptr;
    }
    if (!spawned.car) {
        FailSpawn(fmt::format("the car {} could not be built", vin));
        co_return nullptr;
    }
    CarSettings& vehicle = *spawned.car;
    // The car hangs under the holder, so destroying the holder, as FailSpawn and NetworkRoomViews
    // do, takes the car along.
    vehicle.GetNode().SetParent(GetNode());
    if (!mine)
        vehicle.GetNode().AddComponent<TrackOnMinimapDynamicObject>();
    remoteVehicleInput = vehicle.GetNode().GetComponent<RemoteVehicleInput>();
    if (const Ref<LocalMultiplayerInput> local = vehicle.GetNode().GetComponent<LocalMultiplayerInput>()) {
        // The local input calls back with the name of a switch and its value. The reference is
        // tested at the call because the input may still hold the handler when this component is
        // gone.
        const Ref<NetworkPlayerCar> self = *this;
        local->SetNetworkPlayer([self](const char* method, std::optional<bool> value) {
            if (self)
                self->Send(method, value);
        });
    }
    // Only a copy follows streamed poses; OnPacket and LateUpdate skip the owner's car in the same
    // way.
    if (!IsMine())
        interpolationStrategy.Init(interpolationSettings, vehicle);
    car = vehicle;
    co_return car;
}

void NetworkPlayerCar::Init(CarSettings& vehicle) {
    LogInfo("{}  Set remote player -=-----   isMine:{}", vehicle.GetNode().name, IsMine());
    vehicle.SetRemotePlayer(!IsMine());
    // From here on Send, Update, LateUpdate and both handlers stop turning work away, so this
    // stays the last step.
    initialized = true;
}

void NetworkPlayerCar::SpawnBillboardNickname(CarSettings& vehicle) {
    // A car with no camera target is labelled at its own node instead.
    nicknameTarget = vehicle.CameraTarget() ? vehicle.CameraTarget() : Ref<Node>(vehicle.GetNode());
}

void NetworkPlayerCar::FailSpawn(const std::string& why) {
    if (!IsMine()) {
        // One peer's broken car must not take everybody else out of the room: that car is left out.
        LogError("Another player's car is left out: {}", why);
        GetNode().Destroy();
        return;
    }
    FailOwnCar(why);
}

// Static because the room can refuse the car before any component exists, as in InstantiateOwn.
// The dialog's action keeps its own reference and tests it, since the player may close the message
// after the manager has gone.
void NetworkPlayerCar::FailOwnCar(const std::string& why) {
    LogError("The player's car could not join the room: {}", why);
    const Ref<GameManagerNetwork> manager = GameManagerNetwork::instance;
    UIBaseElement::ShowErrorMessage(spawnFailedText, [manager] {
        if (manager)
            manager->GoToGarage();
    });
    if (manager) {
        manager->LeaveRoom();
        manager->Disconnect();
    }
}

void NetworkPlayerCar::Send(const char* method, std::optional<bool> value) {
    if (!IsMine() || !initialized)
        return;
    // The horn sends no argument and a switch sends one: SetActiveESP(true) becomes a call with
    // the single argument true. OnRpc drops calls of another shape.
    Json::Array args;
    if (value)
        args.push_back(*value);
    client->Rpc(viewId, method, std::move(args));
}

void NetworkPlayerCar::OnRpc(const RoomRpc& call) {
    // Only the owner may switch this car: a call for this view from another actor is ignored, and
    // the owner's game ignores calls for its own car.
    if (call.viewId != viewId || IsMine() || call.sender != owner)
        return;
    // A call that comes while the car is loading, or after it failed, has nothing to switch.
    if (!initialized || !remoteVehicleInput)
        return;
    BaseVehicleInput& input = *remoteVehicleInput;
    // The horn is tried first because it has no argument and would fail the test for a single
    // boolean below.
    if (call.method == wire::hornRpc) {
        if (call.args.empty())
            input.PlayHornSound();
        return;
    }
    if (call.args.size() != 1 || !call.args[0].IsBool()) {
        LogWarning("A call {} to the car of {} did not fit, and was dropped", call.method, playerName);
        return;
    }
    const bool on = call.args[0].AsBool();
    if (call.method == wire::carRpcs[0])
        input.ActivateTailLights(on);
    else if (call.method == wire::carRpcs[1])
        input.EnableFlashingLights(on);
    else if (call.method == wire::carRpcs[2])
        input.EnableEmergencyLight(on);
    else if (call.method == wire::carRpcs[3]) {
        // Neon is switched only on a car that has a tuner for it.
        if (car && car->neonTuner)
            input.EnableNeonLights(on);
    } else if (call.method == wire::carRpcs[5])
        input.EnableDisableEsp(on);
}

void NetworkPlayerCar::OnPacket(const RoomPacket& packet) {
    if (packet.viewId != viewId || IsMine() || !initialized)
        return;
    // Each misfit is counted but only the first is logged: at fifteen packets a second, a car that
    // differs here would flood the log.
    if (!Read(packet.packet) && droppedPackets++ == 0)
        LogWarning("A packet of {}'s car did not fit its copy here, and was dropped", playerName);
}

CarPacket NetworkPlayerCar::Write() const {
    // Needs `car` to be set, which Update checks beforehand; Read makes that check itself.
    return WriteCarPacket(*car);
}

bool NetworkPlayerCar::Read(const CarPacket& packet) {
    return car && ReadCarPacket(*car, interpolationStrategy, packet);
}

namespace {

// The packet in the order that it is written and read: the driver's inputs, the car's movement, its springs, and
// its bed.

void SendInput(const IVehicleController& controls, CarPacket& packet) {
    // ReceiveInput applies these same seven values, so a new input needs a line in both.
    packet.steer = controls.SteerInput();
    packet.throttle = controls.ThrottleInput();
    packet.brake = controls.BrakeInput();
    packet.handbrake = controls.HandbrakeInput();
    packet.handbrakeEngaged = controls.IsEnabledHandbrake();
    packet.boost = controls.Boost();
    packet.gear = controls.CurrentGear();
}

void SendMovement(const CarSettings& car, CarPacket& packet) {
    const Rigidbody& body = *car.carRigidbody;
    // The pose comes from the node and the velocities from the body; ReceiveMovement passes all
    // four on together.
    packet.position = FromVec(car.GetNode().Position());
    packet.rotation = FromQuat(car.GetNode().Rotation());
    packet.velocity = FromVec(body.Velocity());
    packet.angularVelocity = FromVec(body.AngularVelocity());
}

void SendSuspension(const CarSettings& car, CarPacket& packet) {
    // One target for each spring present on the axle, in list order. The receiver matches them by
    // position alone and compares the counts before use.
    for (const auto& spring : Axle(car, AxisPosition::FRONT))
        packet.frontSuspension.push_back(spring->GetSuspensionTarget());
    for (const auto& spring : Axle(car, AxisPosition::BACK))
        packet.rearSuspension.push_back(spring->GetSuspensionTarget());
}

void SendBed(const CarSettings& car, CarPacket& packet) {
    ForEachBedPart(car, [&](const Quat& rotation) { packet.bed.push_back(FromQuat(rotation)); });
}

void ReceiveInput(IVehicleController& controls, const CarPacket& packet) {
    // Steering outside -1 to 1 and braking outside 0 to 1 are pulled back, so a steer of 1.7 is
    // set as 1.
    controls.SetSteerInput(std::clamp(packet.steer, -1.f, 1.f));
    controls.SetThrottleInput(packet.throttle);
    controls.SetBrakeInput(std::clamp(packet.brake, 0.f, 1.f));
    controls.SetHandbrakeInput(packet.handbrake);
    controls.SetEnabledHandbrake(packet.handbrakeEngaged);
    controls.SetBoost(packet.boost);
    controls.SetCurrentGear(packet.gear);
}

void ReceiveMovement(VehicleInterpolationStrategy& interpolationStrategy, const CarPacket& packet) {
    // The car is not moved here: pose and velocities are handed over as one sample, for LateUpdate
    // to work with.
    interpolationStrategy.AddInput(ToVec(packet.position), ToQuat(packet.rotation), ToVec(packet.velocity),
                                   ToVec(packet.angularVelocity));
}

void ReceiveSuspension(const std::vector<Ref<BaseSuspensionController>>& springs, const std::vector<float>& targets) {
    // There must be a target for each spring, which ReadCarPacket has made sure of by comparing
    // the counts. Each value passes through its own spring's WithinLimits first.
    for (size_t i = 0; i < springs.size(); ++i)
        springs[i]->SetSuspensionTarget(springs[i]->WithinLimits(targets[i]));
}

void ReceiveBed(CarSettings& car, const CarPacket& packet) {
    if (!car.HasBed())
        return;
    // `part` moves on only for parts that exist: with four frames of which the second is missing,
    // the others take bed[0], bed[1] and bed[2], and the spinner takes bed[3].
    size_t part = 0;
    for (const Ref<BedFrame>& frame : car.GetBedDanceController()->frames)
        if (frame)
            frame->targetRotation = ToQuat(packet.bed[part++]);
    if (car.GetBedDanceController()->spiner)
        car.GetBedDanceController()->spiner->targetRotation = ToQuat(packet.bed[part++]);
}

} // namespace

CarPacket WriteCarPacket(const CarSettings& car) {
    // The lists start empty and are appended to, so their lengths are this car's counts. The car
    // must have its controller and rigidbody, as both are dereferenced.
    CarPacket packet;
    SendInput(*car.controller, packet);
    SendMovement(car, packet);
    SendSuspension(car, packet);
    SendBed(car, packet);
    return packet;
}

bool ReadCarPacket(CarSettings& car, VehicleInterpolationStrategy& interpolationStrategy, const CarPacket& packet) {
    if (!car.controller)
        return false;
    const auto front = Axle(car, AxisPosition::FRONT);
    const auto rear = Axle(car, AxisPosition::BACK);
    // Counted with the writer's own walk, so both ends agree on what a part is. The comparisons
    // come before the first setter: a packet that does not fit leaves the car untouched, and the
    // indexing in ReceiveSuspension and ReceiveBed stays in range.
    size_t bedParts = 0;
    ForEachBedPart(car, [&](const Quat&) { ++bedParts; });
    if (packet.frontSuspension.size() != front.size() || packet.rearSuspension.size() != rear.size() ||
        packet.bed.size() != bedParts)
        return false;

    ReceiveInput(*car.controller, packet);
    ReceiveMovement(interpolationStrategy, packet);
    ReceiveSuspension(front, packet.frontSuspension);
    ReceiveSuspension(rear, packet.rearSuspension);
    ReceiveBed(car, packet);
    return true;
}

void NetworkPlayerCar::Update() {
    if (!initialized || !IsMine() || !car)
        return;
    sinceSent += Time::Delta();
    if (sinceSent < 1 / sendRate)
        return;
    // The remainder is carried over so that the rate does not drift: the interval is 1/15 s, about
    // 0.067, so 0.07 sends and leaves about 0.003. A long frame of 0.5 s sends one packet, not
    // seven.
    sinceSent = std::fmod(sinceSent, 1 / sendRate);
    client->Stream(viewId, Write());
}

void NetworkPlayerCar::LateUpdate() {
    // Runs on every frame and not just when a packet came, so the copy can move between packets.
    if (initialized && !IsMine() && car)
        interpolationStrategy.LateUpdate(Time::Delta());
}

void NetworkPlayerCar::OnDestroy() {
    // The client is shared and can outlive the car, so its events must let go of the handlers
    // bound to this component.
    client->onRpc.UnsubscribeAll(*this);
    client->onPacket.UnsubscribeAll(*this);
}

} // namespace game
