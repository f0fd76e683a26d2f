#include "game/vehicle/sound/vehicle_sfx.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scene_tree.h"
#include "game/core/registry/db.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {
namespace {

constexpr float fullVolumeWithin = 6; ///< metres
constexpr float heardWithin = 100;    ///< metres
constexpr float loudestSpeed = 30;    ///< m/s
constexpr float inaudible = 0.002f;

constexpr double quietAfterLoad = 0.5; ///< seconds, in which cars settle
constexpr float mediumReachedWheelHeight = 0.4f;
constexpr float highReachedWheelHeight = 0.8f;
constexpr double minTimeBetweenSuspensionSounds = 0.2;
constexpr float JERK_THRESHOLD = 0.004f;
constexpr float MAX_ALLOWED_UPPER_SUSPENSION_POSITION = 0.05f;
constexpr float MAX_ALLOWED_LOWER_SUSPENSION_POSITION = 0.75f;

constexpr float squealingSlip = 0.9f;
constexpr float groundSoundRate = 10; ///< a second
constexpr double minTimeBetweenCollisions = 0.1;
constexpr float playFrictionTime = 0.5f; ///< seconds over which scraping dies away

} // namespace

void VehicleSFX::Init() {
    vehicle = GetNode().GetComponentInParent<VehicleController>();
    if (!vehicle) {
        LogError("[{0}] VehicleSFX without VehicleController in parent", GetNode().name);
        return SetEnabled(false);
    }
    hornSource = AddSource("Master/VehicleSounds");
    otherEffectsSource = AddSource("Master/VehicleSounds");
    suspensionLiftSource = AddSource("Master/SuspensionSounds");
    pavedSource = AddSource("Master/VehicleSounds", Sounds().paved.idleGroundClip);
    looseSource = AddSource("Master/VehicleSounds", Sounds().loose.idleGroundClip);
    frictionSource = AddSource("Master/VehicleSounds", Sounds().friction);
    previousSuspensionPositions.resize(vehicle->wheels.size());

    vehicle->collisionAction.Subscribe(Bind(this, &VehicleSFX::PlayCollision));
    vehicle->collisionStayAction.Subscribe(Bind(this, &VehicleSFX::NoteScraping));
}

void VehicleSFX::SetHorn(std::string_view name) {
    const auto found = Sounds().horns.find(name);
    hornSource->clip = found != Sounds().horns.end() ? found->second : nullptr;
}

void VehicleSFX::PlayHorn() {
    hornSource->Play();
}

const VehicleSoundsDB& VehicleSFX::Sounds() {
    return DB::Get<VehicleSoundsDB>();
}

AudioSource& VehicleSFX::AddSource(std::string_view mixerGroup, VehicleSoundsDB::Clip loop) {
    return GetNode().AddComponent<AudioSource>(AudioSettings{.clip = loop,
                                                             .group = Audio::Get().Group(mixerGroup),
                                                             .volume = loop ? 0.0f : 1.0f,
                                                             .spatialBlend = 1,
                                                             .minDistance = fullVolumeWithin,
                                                             .maxDistance = heardWithin,
                                                             .loop = loop != nullptr});
}

void VehicleSFX::SetLoop(AudioSource& source, float volume, float pitch) {
    source.volume = volume;
    source.pitch = pitch;
    if (const bool audible = volume > inaudible; audible != source.IsPlaying())
        audible ? source.Play() : source.Stop();
}

void VehicleSFX::Update() {
    UpdateGroundSound(*pavedSource, Sounds().paved, true);
    UpdateGroundSound(*looseSource, Sounds().loose, false);
    const float fade = 1 - Clamp01(static_cast<float>(Time::Now() - lastFrictionTime) / playFrictionTime);
    SetLoop(*frictionSource, SpeedShare() * fade, Lerp(0.4f, 1.2f, SpeedShare()));
}

void VehicleSFX::FixedUpdate() {
    if (SceneTree::Get().TimeSinceLoad() < quietAfterLoad)
        return;
    UpdateLanding();
    UpdatePump();
}

void VehicleSFX::UpdateLanding() {
    const Wheel& highest = **std::ranges::max_element(vehicle->wheels, {}, &Wheel::MaxReachedWheelHeight);
    const float height = highest.MaxReachedWheelHeight();
    if (height <= mediumReachedWheelHeight || !highest.IsGrounded())
        return;

    if (Time::Now() - std::exchange(lastLandingTime, Time::Now()) >= minTimeBetweenSuspensionSounds) {
        const Wheel& hardest = **std::ranges::max_element(vehicle->wheels, {}, &Wheel::SuspensionPosDiff);
        const float force = hardest.SuspensionPosDiff() * hardest.wheelCollider->suspensionDistance * 10;
        otherEffectsSource->pitch = Random::Shared().Range(0.6f, 1.4f);
        otherEffectsSource->PlayOneShot(height > highReachedWheelHeight ? Sounds().highSuspension
                                                                        : Sounds().mediumSuspension,
                                        Clamp01(force + 0.4f));
    }
    for (const Ref<Wheel>& wheel : vehicle->wheels)
        wheel->ClearMaxReachedWheelHeight();
}

void VehicleSFX::UpdatePump() {
    Ref<Wheel> moved;
    float lift = 0;
    for (size_t i = 0; i < previousSuspensionPositions.size(); ++i) {
        const float target = vehicle->wheels[i]->GetSuspensionTargetPosition();
        if (const float previous = std::exchange(previousSuspensionPositions[i], target); previous != target) {
            moved = vehicle->wheels[i];
            lift = previous - target;
        }
    }
    if (std::exchange(previousSuspensionPositionDifference, lift) == lift || lift <= JERK_THRESHOLD)
        return;

    const float target = moved->GetSuspensionTargetPosition();
    if (target < MAX_ALLOWED_UPPER_SUSPENSION_POSITION || target > MAX_ALLOWED_LOWER_SUSPENSION_POSITION ||
        suspensionLiftSource->IsPlaying())
        return;
    const bool isFront = moved->axisPosition == AxisPosition::FRONT;
    suspensionLiftSource->clip =
        Random::Shared().Pick(isFront ? Sounds().frontWheelHydraulicSFX : Sounds().rearWheelHydraulicSFX);
    suspensionLiftSource->Play();
}

void VehicleSFX::UpdateGroundSound(AudioSource& source, const VehicleSoundsDB::GroundSound& sound, bool isPaved) {
    std::optional<float> slip;
    for (const Ref<Wheel>& wheel : vehicle->wheels)
        if ((wheel->CurrentGroundConfig()->groundType <= GroundType::Asphalt) == isPaved)
            slip = std::max(slip.value_or(0), wheel->SlipNormalized());

    const bool slipping = slip >= squealingSlip;
    const float target = !slip || SpeedShare() == 0 ? 0 : slipping ? Clamp01(*slip - 0.5f) : SpeedShare();
    if (const auto& clip = slipping ? sound.slipGroundClip : sound.idleGroundClip; source.clip != clip) {
        source.clip = clip;
        source.Stop();
    }
    const float volume = Lerp(source.volume, target, groundSoundRate * Time::Delta());
    SetLoop(source, volume, Lerp(0.7f, 1.2f, volume));
}

void VehicleSFX::PlayCollision(VehicleController&, const Collision& collision) {
    if (!vehicle->VehicleIsVisible() || Time::Now() - lastCollisionTime < minTimeBetweenCollisions)
        return;
    lastCollisionTime = Time::Now();
    const float magnitude = glm::length(collision.relativeVelocity);
    const auto& events = Sounds().collisionEvents;
    const auto event = std::find_if(events.begin(), events.end() - 1,
                                    [&](const auto& candidate) { return magnitude < candidate.maxMagnitudeCollision; });
    otherEffectsSource->pitch = 1;
    otherEffectsSource->PlayOneShot(event->audioClip, Clamp01(magnitude / event->maxMagnitudeCollision));
}

void VehicleSFX::NoteScraping(VehicleController&, const Collision& collision) {
    if (vehicle->IsScraping(collision))
        lastFrictionTime = Time::Now();
}

float VehicleSFX::SpeedShare() const {
    return Clamp01(vehicle->CurrentSpeed() / loudestSpeed);
}

} // namespace game
