#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Light;
}

namespace game {

enum class GraphicsQualityTypes { Low, Normal, High, VeryHigh, Ultra, Custom };
enum class ShadowQualityEnum { Disabled, Low, Normal, High, Ultra };

/// Turns the stored graphics settings into the state of the engine. One lives for the whole run.
class GraphicsQualityManager final : public Component {
public:
    static inline Ref<GraphicsQualityManager> ins;

    /// Applies them all, and raises `Signals::General.OnGraphicsSettingsChanged`.
    void GraphicSettingsChanged() const;

private:
    /// Also makes the finish of the picture, which its settings then switch.
    void Awake() override;
    void Start() override { GraphicSettingsChanged(); }

    static void FpsWidgetShowHide();
    static void SetGraphicSettingsParams();
    // The steps of the above, in the order in which they are applied.
    static void MainGraphicsSettingsChange();
    static void VsyncAndFpsLimiterRefreshFromSettings();
    static void ApplyUpscale();
    static void AntialiasingRefreshFromSettings();
    static void ApplyLODBias();
};

/// The shadows of one light, as the player's settings allow them.
namespace ShadowQualitySettings {
/// Off, hard at the lowest level, soft above it. Logs an error for a missing light.
void ApplyToLight(Ref<engine::Light> light);
} // namespace ShadowQualitySettings

} // namespace game
