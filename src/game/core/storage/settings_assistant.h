/*
 * Declares the stored settings as constants that join a key to a type and a default, with
 * functions for those whose key or value must be worked out. A constant holds no current value:
 * `Get` reads the stored settings each time and `Set` saves at once, so the next reader sees the
 * change. `IsAutomaticGearbox` alone raises an event when written; code that depends on another
 * setting has to read it again or be told in some other way.
 */
#pragma once

#include "game/core/records/ids.h"
#include "game/core/storage/setting.h"

namespace game {

// `NONE` has no setting behind it: reading it gives 0 and writing it does nothing.
enum class SettingsEnum { NONE, TUNING_EDITOR_MOVE_SPEED, TUNING_EDITOR_ROTATE_SPEED };

// The names become part of stored keys, as `FOV` gives CINEMATIC_CAMERA_PARAM_FOV. Renaming one,
// even to mend its spelling, abandons the value that players have saved.
enum class CinematicCameraParamsEnum {
    NONE,
    FOV,
    MOVE_SENSETIVITY,
    ROTATE_SENSETIVITY,
    TILT_SENSETIVITY,
    TRANSPARENCY
};

} // namespace game

/// Every stored setting, so that nobody else spells a key: `SettingsAssistant::FpsLimiter.Set(30)`.
/// Players' files hold these keys, misspellings included, so they must not change.
/// A setting that holds one feature's records is declared beside those records, in this same namespace.
namespace game::SettingsAssistant {

// First steps
inline constexpr Setting<bool> isFirstRun{"IS_FIRST_RUN", true};
inline constexpr Setting<bool> isAcceptedTerms{"TERMS_OF_USE", false};
// Like `isFirstRun`, this and `isFirstSync` read as true until they are set, so wiping the
// settings turns them on again. The flags after them fall back to false.
inline constexpr Setting<bool> FirstPrize{"FIRST_PRIZE", true};
inline constexpr Setting<bool> isFirstSync{"FIRST_SYNC", true};
inline constexpr Setting<bool> isNewCarSaves{"IS_NEW_CAR_SAVES", false};
inline constexpr Setting<bool> RateUsShowed{"RATE_US_SHOWED", false};
inline constexpr Setting<bool> HasGift25LvlCar{"CAR_GIFT_25_LEVEL", false};
inline constexpr Setting<bool> IsConnectedToGooglePlayServices{"GOOGLE_PLAY_SERVICES_FIRST_LOGIN", false};

// Picture
inline constexpr Setting<int> GraphicsQuality{"GRAPHICS_QUALITY", 0};
inline constexpr Setting<int> URPQualityPresset{"URP_PRESSET_QUALITY", 0};
inline constexpr Setting<int> QualityVSync{"QUALITY_VSYNC", 0};
inline constexpr Setting<int> FpsLimiter{"FPS_LIMIT", 60};
inline constexpr Setting<float> QualityLODBias{"QUALITY_LOD_BIAS", 1.5f};
inline constexpr Setting<int> QualityAntialiasing{"QUALITY_ANTIALIASING", 1};
// The type decides how a value is stored: this goes through `SetFloat` although its default is
// written as 1. Changing a setting's type makes it read through another call than the one that
// saved the player's value.
inline constexpr Setting<float> UpscaleSettings{"UPSCALE_SETTINGS", 1};
inline constexpr Setting<int> QualityTextures{"QUALITY_TEXTURES", 0};
inline constexpr Setting<int> QualityShadows{"QUALITY_SHADOWS", 0};
inline constexpr Setting<int> QualityShadowsResolution{"QUALITY_SHADOWS_RESOLUTION", 0};
inline constexpr Setting<int> QualityRealtimeReflections{"QUALITY_REALTIME_REFLECTIONS", 0};
inline constexpr Setting<int> CamFarDistanse{"CAMERA_RANGE_DISTANSE", 1500};
// Starts off, while the flags for single effects below start on. Each is stored by itself, so
// setting this one leaves the others as they are.
inline constexpr Setting<bool> isEnabledPostEffects{"IS_ENABLED_POSTEFFECTS", false};
inline constexpr Setting<bool> isEnabledColorCorrection{"IS_COLOR_CORRCTION", true};
inline constexpr Setting<bool> isEnabledDepthOfField{"IS_ENABLED_DEPT_OF_FIELD", true};
inline constexpr Setting<bool> isEnabledBloom{"IS_ENABLED_BLOOM", true};
inline constexpr Setting<bool> isEnabledSparks{"IS_ENABLED_SPARKS", true};
inline constexpr Setting<bool> isShowingFPS{"SHOW_FPS", false};

// Sound; volumes are linear, with 1 as full
inline constexpr Setting<float> MasterVolume{"MASTER_VOLUME", 1};
// This and the volumes below are stored exactly as given. They are neither limited to the range 0
// to 1 nor multiplied by `MasterVolume`; that is left to the code that uses them.
inline constexpr Setting<float> MusicVolume{"MUSIC_VOLUME", 1};
inline constexpr Setting<float> UISoundsVolume{"UI_SOUNDS_VOLUME", 1};
inline constexpr Setting<float> SoundEffectsVolume{"SOUND_EFFECTS_VOLUME", 1};
inline constexpr Setting<float> VehicleSoundsVolume{"VEHICLE_SOUNDS_VOLUME", 1};
inline constexpr Setting<float> EngineSoundsVolume{"ENGINE_SOUNDS_VOLUME", 1};
inline constexpr Setting<float> SuspensionSoundsVolume{"SUSPENSION_SOUNDS_VOLUME", 1};
inline constexpr Setting<int> MusicPlayerCategory{"MUSIC_PLAYER_CATEGORY", 1};
inline constexpr Setting<bool> PlayMusicInGarage{"PLAY_MUSIC_IN_GARAGE", true};
// A list is kept as JSON text and has no default to name, so it starts empty.
inline constexpr Setting<std::vector<std::string>> UserMusicPatches{"USER_MUSIC_PATCHES"};
/// The folders that the search for the player's own music walks; at first only the user's music folder.
std::vector<std::string> DefaultMusicSearchRoots();
// Until a list is set, each reading asks for the user's music folder again. Once set, even an
// empty list stays, because the presence of the key decides and not its content.
inline constexpr SettingWithFreshDefault<std::vector<std::string>> MusicSearchRoots{"MUSIC_SEARCH_ROOTS",
                                                                                    &DefaultMusicSearchRoots};

// Driving
inline Event<> OnAutomaticGearboxChanged;
// The event is raised after the value is saved, so a listener that calls `Get` reads the new one.
// Being an inline variable, it is the same event in every source file.
inline constexpr Setting<bool> IsAutomaticGearbox{"IS_AUTOMATIC_GEARBOX", true, &OnAutomaticGearboxChanged};
inline constexpr Setting<int> SteerType{"STEER_TYPE", 0};
inline constexpr Setting<float> AccelerometerSensetivity{"ACCELEROMETER_SENS", 1};
inline constexpr Setting<int> UnitSystemMetricOrImperial{"SPEED_TYPE", 0}; ///< 0 metric, 1 imperial
inline constexpr Setting<bool> IsShowingTachometer{"IS_SHOWING_TACHOMETER", true};
inline constexpr Setting<bool> isShowingNicknames{"IS_SHOWING_NICKNAMES", true};
inline constexpr Setting<int> FreerideCameraState{"FREERIDE_CAMERA_STATE", 4};
inline constexpr Setting<float> MapFieldOfView{"MAP_FIELD_OF_VIEW", 350};
inline constexpr Setting<float> CamInterfaceTransparency{"CAM_INTERFACE_TRANSPARENCY", 1};

// Garage and market
inline constexpr Setting<float> TuningEditorMoveSpeed{"TUNING_EDITOR_MOVE_SPEED", 0.5f};
inline constexpr Setting<float> TuningEditorRotateSpeed{"TUNING_EDITOR_ROTATE_SPEED", 0.5f};
inline constexpr Setting<int> CurrentSlectedCarNumber{"CURRENT_SELECTED_CAR", 0};
inline constexpr Setting<bool> IsTradingActive{"IS_TRADING_ACTIVE", true};
inline constexpr Setting<int> CurrentExclusiveNumber{"CURRENT_EXCLUSIVE_NUMBER", 0};
// Reads as a default `DateTime` until it is first set, and code that compares it with the present
// must expect that.
inline constexpr Setting<DateTime> ExclusiveEndTime{"EXCLUSIVE_END_TIME"};

// Other players
inline constexpr Setting<std::string> nickname{"PLATFORM_NICKNAME"};
// Has its own key beside `nickname`, so setting one does not change the other.
inline constexpr Setting<std::string> Network_Nickname{"NETWORK_NICKNAME"};
inline constexpr Setting<std::string> myKickReason{"MY_KICK_REASON", "..."};
// Add players through `AddRecentlyPlayedWithUser`, which keeps out empty ids and duplicates. A
// direct `Set` replaces the whole list unchecked.
inline constexpr Setting<std::vector<UID>> RecentlyPlayedWith{"RECENTLY_PLAYED_WITH"};
inline constexpr Setting<int> LastNotifyMessageID{"NOTIFY_MESSAGE_ID", 0};
inline constexpr Setting<int> LastClubNotifyMessageID{"NOTIFY_CLUB_MESSAGE_ID", 0};
std::string RandomRoomName();
// Until a name is set, each `Get` draws a new one, so two readings may give Room17 and Room4821. A
// caller that needs a steady name must keep the first or store it.
inline constexpr SettingWithFreshDefault<std::string> MyRoomName{"MY_ROOM_NAME", &RandomRoomName};

// Bookkeeping
inline constexpr Setting<float> AllSessionsPlayedMinutes{"ALL_SESSIONS_PLAYED_MINUTES", 0};
inline constexpr Setting<float> LastSessionLengh{"LAST_SESSION_LENGHT_TIME", 0};
inline constexpr Setting<float> TotalTimeInGame{"TOTAL_TIME_IN_GAME", 0};
inline constexpr Setting<int> PlayDaysCount{"PLAY_DAYS_COUNT", 0};
inline constexpr Setting<int> Experience{"USER_EXPERIENCE", 0};
inline constexpr Setting<int> HoppingWinsCount{"HOPPING_WINS_COUNT", 0};
inline constexpr Setting<int> HoppingLoseCount{"HOPPING_LOSE_COUNT", 0};
inline constexpr Setting<int> DanceCount{"DANCE_COUNT", 0};
// The sum over all dances, which `MidleDanceTime` divides by `DanceCount`. The two are written
// separately, so they must be updated together.
inline constexpr Setting<float> FullDanceTime{"FULL_DANCE_TIME", 0};
inline constexpr Setting<float> FeedbackPlayedMinutes{"FEEDBACK_PLAYED_MINUTES", 0};
inline constexpr Setting<bool> IsSentFeedback{"IS_SENT_FEEDBACK", false};
inline constexpr Setting<std::string> FeedbackVersion{"FEEDBACK_VERSION"};
inline constexpr Setting<bool> adsIsActive{"ADS_IS_ACTIVE", true};
inline constexpr Setting<DateTime> lastShowAdsTime{"LAST_SHOW_ADS_TIME"};
// With nothing stored it reads as the present moment, so on a first start no time seems to have
// passed since the last launch.
inline constexpr SettingWithFreshDefault<DateTime> LastLaunchTime{"LAST_LAUNCH_TIME", &DateTime::LocalNow};

void AddRecentlyPlayedWithUser(const UID& player);
/// Seconds per dance.
float MidleDanceTime();

// The id is part of the key, so an id of dock reads IS_OPENED_LOCATION_dock. A location whose id
// changes counts as closed again.
bool IsOpenedLocation(const std::string& locationId);
void SetOpenedLocation(const std::string& locationId);
bool IsOpenedCar(const std::string& carId);
void SetOpenedCar(const std::string& carId);

// Stored as given, so a parameter whose valid range includes negative numbers cannot be kept this
// way: it would load as the default.
void SaveCinematicCameraParam(CinematicCameraParamsEnum parameter, float value);
/// A negative stored value counts as none.
float LoadCinematicCameraParam(CinematicCameraParamsEnum parameter, float defaultValue);

float GetFloatByEnum(SettingsEnum setting);
void SetFloatByEnum(SettingsEnum setting, float value);

/// For keys that content chooses.
template <class T>
    requires std::same_as<T, float> || std::same_as<T, bool>
T Get(std::string_view key, T defaultValue) {
    // The type comes from the default, which therefore has to be given: `0.0f` or `false` will do,
    // while a plain `0` or `0.5` does not compile.
    return LocalSettingsManager::Get(key, defaultValue);
}

// A key must be written and read with the same type, since a boolean is stored as a whole number
// and a float as a float.
template <class T>
    requires std::same_as<T, float> || std::same_as<T, bool>
void Set(std::string_view key, T value) {
    LocalSettingsManager::Set(key, value);
}

/// Afterwards the next start is a first start.
void ClearAll();

} // namespace game::SettingsAssistant
