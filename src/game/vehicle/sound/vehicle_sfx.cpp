/*
 * Turns a vehicle's motion and collisions into sound. `Init` adds the sources and subscribes the
 * handlers; tyre and scraping loops then run each frame through `UpdateAction`, while landings and
 * pumps are judged in physics steps. Crashes, shards and landings share `otherEffectsSource`, but
 * each kind of ground and each scraping clip gets a looping source of its own on first contact.
 * Scraping takes two halves: collision events stamp the time of contact, and the frame update
 * fades the loop by the time since.
 */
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
// A loop at or below this volume is stopped, so a fade that only creeps towards zero still ends.
constexpr float inaudible = 0.002f;

constexpr double quietAfterLoad = 0.5; ///< seconds, in which cars settle
// A spring's target must fall by more than this between two physics steps for the pump to sound.
constexpr float JERK_THRESHOLD = 0.004f;
// The pump sounds only with the target between this and the next value, both included.
constexpr float MAX_ALLOWED_UPPER_SUSPENSION_POSITION = 0.05f;
constexpr float MAX_ALLOWED_LOWER_SUSPENSION_POSITION = 0.75f;

// From this slip on, a ground's slip clip replaces its rolling clip.
constexpr float squealingSlip = 0.9f;
constexpr float groundSoundRate = 10; ///< a second
constexpr float loudestDivider = 40;  ///< m/s; no impact needs to be harder than this to be heard in full
constexpr float scrapingSpeed = 1;    ///< m/s

/// The first that fits the layer and the speed.
const VehicleSoundsDB::ColissionEvent* FindEvent(const std::vector<VehicleSoundsDB::ColissionEvent>& events,
                                                 Layer layer, float magnitude) {
    // The minimum belongs to the range and the maximum does not: with events for 0 to 5 and 5 to
    // 10, a magnitude of 5 fits only the second. Where ranges overlap, the order of the list
    // decides.
    const auto found = std::ranges::find_if(events, [&](const auto& event) {
        return event.collisionMask.Contains(layer) && event.minMagnitudeCollision <= magnitude &&
               magnitude < event.maxMagnitudeCollision;
    });
    // Points into the caller's list, so it holds only while that list is unchanged.
    return found != events.end() ? &*found : nullptr;
}

} // namespace

void VehicleSFX::Init() {
    vehicle = GetNode().GetComponentInParent<VehicleController>();
    if (!vehicle) {
        LogError("[{0}] VehicleSFX without VehicleController in parent", GetNode().name);
        return SetEnabled(false);
    }
    hornSource = AddSource(settings.hornSource);
    otherEffectsSource = AddSource(settings.otherEffectsSource);
    suspensionLiftSource = AddSource(settings.suspensionLiftSource);
    // The entries start at zero, so the first look at a target of 0.3 gives a lift of -0.3 and no
    // pump sound. `UpdatePump` indexes the wheels by this size, so the vehicle must keep at least
    // as many.
    previousSuspensionPositions.resize(vehicle->wheels.size());

    if (otherEffectsSource)
        vehicle->CollisionAction.Subscribe(Bind(this, &VehicleSFX::PlayCollision));
    if (settings.wheelsEffectSourceRef && !settings.groundSounds.empty())
        UpdateAction.Subscribe(Bind(this, &VehicleSFX::UpdateWheelSounds));
    if (settings.frictionEffectSourceRef) {
        UpdateAction.Subscribe(Bind(this, &VehicleSFX::UpdateFrictionSounds));
        vehicle->CollisionStayAction.Subscribe(Bind(this, &VehicleSFX::PlayFriction));
    }
    InitHydraulicsSFX();
}

void VehicleSFX::SetHorn(std::string_view name) {
    if (!hornSource)
        return;
    const auto found = Sounds().horns.find(name);
    hornSource->clip = found != Sounds().horns.end() ? found->second : nullptr;
}

void VehicleSFX::PlayHorn() {
    if (!hornSource || !hornSource->clip)
        return;
    // Stopping first makes a second press start the horn from the beginning.
    hornSource->Stop();
    hornSource->volume = 1;
    hornSource->Play();
}

void VehicleSFX::SetMaxReachedWheelHeight() {
    for (const Ref<Wheel>& wheel : vehicle->wheels) {
        // The comparison is strict and the record starts at 0, so `maxWheel` stays null until some
        // wheel has risen.
        if (wheel->MaxReachedWheelHeight() > maxReachedWheelHeight) {
            maxReachedWheelHeight = wheel->MaxReachedWheelHeight();
            maxWheel = wheel;
        }
    }
}

void VehicleSFX::ResetMaxReachedWheelHeight() {
    // The wheels' own records must go too, or the next call would bring the old height straight
    // back.
    for (const Ref<Wheel>& wheel : vehicle->wheels)
        wheel->ClearMaxReachedWheelHeight();
    maxReachedWheelHeight = 0;
    maxWheel = nullptr;
}

void VehicleSFX::InitHydraulicsSFX() {
    // `UpdatePump` reads these copies, so a change to the sets in `settings` counts only after
    // another call.
    frontWheelHydraulicSFX = settings.frontWheelHydraulicSFX;
    rearWheelHydraulicSFX = settings.rearWheelHydraulicSFX;
}

const VehicleSoundsDB& VehicleSFX::Sounds() {
    return DB::Get<VehicleSoundsDB>();
}

Ref<AudioSource> VehicleSFX::AddSource(const std::optional<VehicleSoundsDB::Source>& source) {
    if (!source)
        return nullptr;
    // With a clip the source is a loop that starts silent, for `SetLoop` to raise; without one it
    // is a player at full volume for clips given later.
    const VehicleSoundsDB::Clip& loop = source->clip;
    return GetNode().AddComponent<AudioSource>(AudioSettings{.clip = loop,
                                                             .group = Audio::Get().Group(source->group),
                                                             .volume = loop ? 0.0f : 1.0f,
                                                             .spatialBlend = 1,
                                                             .minDistance = fullVolumeWithin,
                                                             .maxDistance = heardWithin,
                                                             .loop = loop != nullptr});
}

void VehicleSFX::PlayOnce(const VehicleSoundsDB::Clip& clip, double gap, float volume, float pitch) {
    if (!clip)
        return;
    // A refused call leaves the noted time alone, so constant requests still sound once per gap
    // instead of being put off for good.
    const auto played = lastPlaySoundTime.find(clip.get());
    if (played != lastPlaySoundTime.end() && Time::Now() - played->second < gap)
        return;
    lastPlaySoundTime[clip.get()] = Time::Now();
    otherEffectsSource->pitch = pitch;
    otherEffectsSource->PlayOneShot(clip, volume);
}

void VehicleSFX::SetLoop(AudioSource& source, float volume, float pitch) {
    source.volume = volume;
    source.pitch = pitch;
    // `Play` and `Stop` are called only when the state has to change, so a running loop is not
    // started again in every frame.
    if (const bool audible = volume > inaudible && source.clip; audible != source.IsPlaying())
        audible ? source.Play() : source.Stop();
}

float VehicleSFX::SpeedShare() const {
    // 15 m/s gives 0.5, and 30 m/s or more gives 1.
    return Clamp01(vehicle->CurrentSpeed() / loudestSpeed);
}

void VehicleSFX::FixedUpdate() {
    if (SceneTree::Get().TimeSinceLoad() < quietAfterLoad)
        return;
    if (otherEffectsSource &&
        (settings.lowSuspensionClip || settings.mediumSuspensionClip || settings.highSuspensionClip))
        UpdateLanding();
    if (suspensionLiftSource)
        UpdatePump();
}

void VehicleSFX::UpdateLanding() {
    Ref<Wheel> hardest;
    for (const Ref<Wheel>& wheel : vehicle->wheels)
        if (!wheel->IsDead() && (!hardest || wheel->SuspensionPosDiff() > hardest->SuspensionPosDiff()))
            hardest = wheel;
    // A position change of 0.2 on a travel of 0.3 m makes a force of 0.6. With no live wheel it is
    // 0.
    const float force = hardest ? hardest->SuspensionPosDiff() * hardest->wheelCollider->suspensionDistance * 10 : 0;

    SetMaxReachedWheelHeight();
    if (maxWheel && !maxWheel->IsGrounded())
        return; // still in the air: the heights keep adding up
    VehicleSoundsDB::Clip clip;
    // Height comes before force: with the default marks, 0.5 m takes the medium clip and 0.9 m the
    // high one, whatever the spring did. At 0.4 m or less the force decides.
    const bool landed = maxWheel && maxReachedWheelHeight > mediumReachedWheelHeight;
    if (landed)
        clip = maxReachedWheelHeight > highReachedWheelHeight ? settings.highSuspensionClip
                                                              : settings.mediumSuspensionClip;
    else if (force > settings.highSuspensionForce)
        clip = settings.highSuspensionClip;
    else if (force > settings.mediumSuspensionForce)
        clip = settings.mediumSuspensionClip;
    else if (force > settings.lowSuspensionForce)
        clip = settings.lowSuspensionClip;
    // A spring struck on the road thuds as well as a landing does, but never twice for one blow.
    if (clip)
        PlayOnce(clip, settings.minTimeBetweenSuspensionSounds, Clamp01(force + 0.4f),
                 Random::Shared().Range(0.6f, 1.4f));
    // Runs even if `PlayOnce` held the sound back, so the same landing is not judged again in the
    // next step.
    if (landed)
        ResetMaxReachedWheelHeight();
}

void VehicleSFX::UpdatePump() {
    Ref<Wheel> moved;
    float lift = 0;
    for (size_t i = 0; i < previousSuspensionPositions.size(); ++i) {
        const float target = vehicle->wheels[i]->GetSuspensionTargetPosition();
        // The exchange stores the new target and yields the old one. A fall from 0.30 to 0.29
        // gives a lift of 0.01, and if several wheels moved, the last in the list counts.
        if (const float previous = std::exchange(previousSuspensionPositions[i], target); previous != target) {
            moved = vehicle->wheels[i];
            lift = previous - target;
        }
    }
    // The lift is stored before either test, so silent steps count as well. One equal to the step
    // before makes no new sound. Past this point the lift is positive, which means that `moved` is
    // set.
    if (std::exchange(previousSuspensionPositionDifference, lift) == lift || lift <= JERK_THRESHOLD)
        return;

    const float target = moved->GetSuspensionTargetPosition();
    if (target < MAX_ALLOWED_UPPER_SUSPENSION_POSITION || target > MAX_ALLOWED_LOWER_SUSPENSION_POSITION ||
        suspensionLiftSource->IsPlaying())
        return;
    // Every axle position but `FRONT` uses the rear set.
    const VehicleSoundsDB::SoundSet& set =
        moved->axisPosition == AxisPosition::FRONT ? frontWheelHydraulicSFX : rearWheelHydraulicSFX;
    if (set.clips.empty())
        return;
    suspensionLiftSource->clip = Random::Shared().Pick(set.clips);
    suspensionLiftSource->volume = Random::Shared().Range(set.minVolume, set.maxVolume);
    suspensionLiftSource->Play();
}

void VehicleSFX::UpdateWheelSounds() {
    const auto& known = settings.groundSounds;
    for (const Ref<Wheel>& wheel : vehicle->wheels) {
        if (wheel->IsDead() || !wheel->CurrentGroundConfig())
            continue;
        const GroundType type = wheel->CurrentGroundConfig()->groundType;
        WheelSound& heard = wheelSounds[type];
        if (!heard.source) {
            const auto own = std::ranges::find(known, type, &VehicleSoundsDB::GroundSound::groundType);
            // A ground without its own entry borrows the first, which exists because `Init`
            // subscribes this only for a list that is not empty. The pointer leads into
            // `settings.groundSounds`, so that list must not change afterwards.
            heard.sound = own != known.end() ? &*own : &known.front();
            VehicleSoundsDB::Source source = *settings.wheelsEffectSourceRef;
            source.clip = heard.sound->idleGroundClip;
            heard.source = AddSource(source);
        }
        ++heard.wheelsCount;
        heard.slip = std::max(heard.slip, wheel->SlipNormalized());
    }

    for (auto& [type, heard] : wheelSounds) {
        const bool slipping = heard.slip >= squealingSlip;
        const VehicleSoundsDB::Clip& clip = slipping ? heard.sound->slipGroundClip : heard.sound->idleGroundClip;
        // A slip of 0.9 asks for a volume of 0.4, and a slip of 1 for 0.5; without slipping, speed
        // alone sets it.
        float target = slipping ? Clamp01(heard.slip - 0.5f) : SpeedShare();
        // A ground that no wheel touches any more stays in the map and fades out here.
        if (SpeedShare() == 0 || heard.wheelsCount == 0 || !clip)
            target = 0;
        AudioSource& source = *heard.source;
        // The source is stopped for the new clip, and `SetLoop` below starts it again if it can be
        // heard.
        if (clip && source.clip != clip) {
            source.clip = clip;
            source.Stop();
        }
        // Eases towards the target: at 0.02 s a frame the step is a fifth of the way, so from 0
        // towards 1 it goes to 0.2, then 0.36.
        const float volume = Lerp(source.volume, target, groundSoundRate * Time::Delta());
        SetLoop(source, volume, Lerp(0.7f, 1.2f, volume));
        // Slip and count are gathered anew in each frame; left as they are, a past skid would go
        // on squealing.
        heard.slip = 0;
        heard.wheelsCount = 0;
    }
}

void VehicleSFX::UpdateFrictionSounds() {
    for (auto& [clip, scraping] : frictionSounds) {
        const float since = static_cast<float>(Time::Now() - scraping.lastContactTime);
        if (since > settings.playFrictionTime) {
            SetLoop(*scraping.source, 0, 0);
            continue;
        }
        // Fades with the time since the last contact: 0.1 s into a `playFrictionTime` of 0.5
        // leaves 0.8 of the speed's share.
        SetLoop(*scraping.source, SpeedShare() * (1 - since / settings.playFrictionTime),
                Lerp(0.4f, 1.2f, SpeedShare()));
    }
}

float VehicleSFX::Magnitude(const Collision& collision) const {
    // Without a body on the other side the collision's own relative velocity serves; otherwise it
    // is the difference between the two bodies' present velocities.
    if (!collision.otherBody)
        return glm::length(collision.relativeVelocity);
    return glm::distance(vehicle->RB()->Velocity(), collision.otherBody->Velocity());
}

void VehicleSFX::PlayCollision(VehicleController&, const Collision& collision) {
    // A hit that is unseen or too soon after the last is dropped whole, shards included.
    if (!vehicle->VehicleIsVisible() || Time::Now() - lastCollisionTime < settings.minTimeBetweenCollisions)
        return;
    lastCollisionTime = Time::Now();

    const float magnitude = Magnitude(collision);
    const Layer layer = collision.other ? collision.other->GetNode().GetLayer() : Layer::Default;
    VehicleSoundsDB::Clip clip = settings.defaultCollisionClip;
    float divider = settings.defaultMagnitudeDivider;
    if (const auto* event = FindEvent(settings.collisionEvents, layer, magnitude)) {
        clip = event->audioClip;
        // An event without an upper limit keeps the default divider, since dividing by infinity
        // would make it silent.
        if (std::isfinite(event->maxMagnitudeCollision))
            divider = event->maxMagnitudeCollision;
    }
    // A maximum of 60 is cut to 40, so an impact of 20 plays at 0.5. A divider of 0 means full
    // volume.
    divider = Clamp(divider, 0, loudestDivider);
    // `PlayOnce` leaves its random landing pitch on this shared source.
    otherEffectsSource->pitch = 1;
    if (clip)
        otherEffectsSource->PlayOneShot(clip, divider > 0 ? Clamp01(magnitude / divider) : 1);
    PlayShards(magnitude);
}

void VehicleSFX::PlayShards(float magnitude) {
    // Tries the hardest tier first. The easy one is also the fallback, so its threshold still has
    // to be checked below.
    const auto& [clip, from] = magnitude >= settings.hardShardsMagnitude
                                   ? std::pair(settings.hardShardsClip.asset, settings.hardShardsMagnitude)
                               : magnitude >= settings.mediumShardsMagnitude
                                   ? std::pair(settings.mediumShardsClip.asset, settings.mediumShardsMagnitude)
                                   : std::pair(settings.easyShardsClip.asset, settings.easyShardsMagnitude);
    // A hit right at the threshold plays at half volume, and one twice as hard at full.
    if (magnitude >= from)
        PlayOnce(clip, settings.minTimeBetweenShards, Clamp01(magnitude / (2 * from)));
}

void VehicleSFX::PlayFriction(VehicleController&, const Collision& collision) {
    if (vehicle->CurrentSpeed() < scrapingSpeed || !vehicle->IsScraping(collision))
        return;
    const Layer layer = collision.other ? collision.other->GetNode().GetLayer() : Layer::Default;
    const auto* event = FindEvent(settings.frictionEvents, layer, Magnitude(collision));
    currentFrictionClip = event ? event->audioClip : settings.defaultFrictionClip;
    if (!currentFrictionClip)
        return;

    // One source serves each clip, however many contacts scrape with it at once.
    FrictionSound& scraping = frictionSounds[currentFrictionClip.get()];
    if (!scraping.source) {
        VehicleSoundsDB::Source source = *settings.frictionEffectSourceRef;
        source.clip.asset = currentFrictionClip;
        scraping.source = AddSource(source);
    }
    // This stamp is what keeps `UpdateFrictionSounds` from fading the loop out.
    scraping.lastContactTime = Time::Now();
    if (!scraping.source->IsPlaying()) {
        scraping.source->volume = SpeedShare();
        scraping.source->Play();
    }
}

} // namespace game
