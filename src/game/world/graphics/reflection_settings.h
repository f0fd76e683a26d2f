#pragma once

#include "engine/render/lighting/reflection_probe.h"
#include "game/prelude.h"

namespace game {

/// Stored by number, as "QUALITY_REALTIME_REFLECTIONS".
enum class ReflectionsQualityPreset { Disabled, Low, Normal, High, Ultra };

/// How finely, and how often, a probe that follows the player is taken at the stored quality.
struct RealtimeReflectionsSettings {
    /// A stored value outside the presets leaves the probe as it is.
    static void RealtimeReflectionsQuality(ReflectionProbe& probe);
};

/// The same for a probe of the scenery, which is taken once.
struct StaticReflectionsSettings {
    static void StaticReflectionsQuality(ReflectionProbe& probe);
};

/// Keeps a probe that follows the player at the stored quality: off when reflections are disabled, and only 60 m
/// deep and blind to cars otherwise.
class DynamicReflectionsSettings final : public Component {
public:
    void UpdateSettings();

    Ref<ReflectionProbe> reflectionProbe; ///< without one, that of its node

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps a probe of the scenery at the stored quality.
class StaticReflectionProbeSettings final : public Component {
public:
    void OnChangeSettings();
    /// Takes the probe of its own node.
    void GetReflectionProbe();

    Ref<ReflectionProbe> probe; ///< without one, that of its node

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
