/*
 * Holds the settings logic that a key with a constant default cannot express: keys built from an
 * id or an enumerator, defaults worked out at run time, and access by enum. The functions keep no
 * state of their own; they read and write through the `Setting` constants or the generic `Get` and
 * `Set`.
 */
#include "game/core/storage/settings_assistant.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/system/folders.h"

namespace game::SettingsAssistant {
namespace {

const std::string openedLocationPrefix = "IS_OPENED_LOCATION_";
const std::string openedCarPrefix = "IS_OPENED_CAR_";

std::string KeyOf(CinematicCameraParamsEnum parameter) {
    return "CINEMATIC_CAMERA_PARAM_" + EnumName(parameter);
}

// Null means that the enumerator has no setting. A new enumerator needs a case here, or it reads
// as 0 and its writes are dropped.
const Setting<float>* FindSetting(SettingsEnum setting) {
    switch (setting) {
    case SettingsEnum::TUNING_EDITOR_MOVE_SPEED: return &TuningEditorMoveSpeed;
    case SettingsEnum::TUNING_EDITOR_ROTATE_SPEED: return &TuningEditorRotateSpeed;
    default: return nullptr;
    }
}

} // namespace

std::string RandomRoomName() {
    return fmt::format("Room{}", Random::Shared().Range(0, 10'000));
}

std::vector<std::string> DefaultMusicSearchRoots() {
    const Path music = UserMusicFolder();
    return music.empty() ? std::vector<std::string>{} : std::vector{music.string()};
}

void AddRecentlyPlayedWithUser(const UID& player) {
    if (player.IsEmpty())
        return;
    std::vector<UID> players = RecentlyPlayedWith.Get();
    // A player already in the list keeps the old place, so the order is that of first meeting, not
    // of the latest game.
    if (std::ranges::find(players, player) == players.end())
        players.push_back(player);
    RecentlyPlayedWith.Set(players);
}

float MidleDanceTime() {
    // A `FullDanceTime` of 90 with a `DanceCount` of 3 gives 30.
    return FullDanceTime.Get() / static_cast<float>(DanceCount.Get());
}

bool IsOpenedLocation(const std::string& locationId) {
    return Get(openedLocationPrefix + locationId, false);
}

void SetOpenedLocation(const std::string& locationId) {
    Set(openedLocationPrefix + locationId, true);
}

bool IsOpenedCar(const std::string& carId) {
    return Get(openedCarPrefix + carId, false);
}

void SetOpenedCar(const std::string& carId) {
    Set(openedCarPrefix + carId, true);
}

void SaveCinematicCameraParam(CinematicCameraParamsEnum parameter, float value) {
    Set(KeyOf(parameter), value);
}

float LoadCinematicCameraParam(CinematicCameraParamsEnum parameter, float defaultValue) {
    // Reading with -1 as the default sends a missing key down the same path as a negative value. A
    // stored 0 is a real value and is returned.
    const float stored = Get(KeyOf(parameter), -1.0f);
    return stored < 0 ? defaultValue : stored;
}

float GetFloatByEnum(SettingsEnum setting) {
    if (const Setting<float>* found = FindSetting(setting))
        return found->Get();
    LogInfo("VALUE by enum :{0}  - not found ", EnumName(setting));
    return 0;
}

// An enumerator without a setting is ignored silently, while the getter logs it.
void SetFloatByEnum(SettingsEnum setting, float value) {
    if (const Setting<float>* found = FindSetting(setting))
        found->Set(value);
}

void ClearAll() {
    LocalSettingsManager::Clear();
}

} // namespace game::SettingsAssistant
