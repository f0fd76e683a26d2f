/*
 * Copies the stored graphics settings into the frame cap, the renderer and the post effects in one
 * pass, then raises the signal, so listeners find the new state in place. A pass rewrites all of
 * these values, so callers store their change first and need not say which one it was.
 */
#include "game/settings/graphics_quality_manager.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/render/lighting/post_effects.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "game/core/signals.h"
#include "game/core/storage/settings_assistant.h"
#include "game/ui/status/fps_display.h"

namespace game {

void GraphicsQualityManager::GraphicSettingsChanged() const {
    using namespace SettingsAssistant;
    ApplySettings::DisplayFPS();

    const int range = CamFarDistanse.Get();
    LogInfo("Apply upscale : {}", UpscaleSettings.Get());
    LogInfo("AntialiasingRefreshFromSettings : {}", QualityAntialiasing.Get());
    LogInfo("Apply ApplyLODBias : {}", QualityLODBias.Get());
    LogInfo("Apply shadows settings {}", QualityShadows.Get());
    Application::Get().frameCap = FpsLimiter.Get();
    // Most numbers are bounded here: a stored render scale of 3 becomes 2. A draw distance of 0 or
    // less means no limit. Vertical sync also needs a frame limit: with FpsLimiter at -1 it stays
    // off.
    Renderer::Get().quality = {
        .shadows = Clamp(QualityShadows.Get(), 0, Quality::bestShadows),
        .samples = Clamp(QualityAntialiasing.Get(), 1, 4),
        .renderScale = Clamp(UpscaleSettings.Get(), 0.25f, 2),
        .detailBias = QualityLODBias.Get(),
        .drawDistance = range > 0 ? static_cast<float>(range) : infinity,
        .textureDetail = Clamp(QualityTextures.Get(), 0, 2),
        .verticalSync = QualityVSync.Get() > 0 && FpsLimiter.Get() != -1,
        .postProcessing = GraphicsQualityTypes{GraphicsQuality.Get()} > GraphicsQualityTypes::Low,
    };

    auto& effects = GetNode().GetOrAddComponent<PostEffects>();
    effects.bloom = {.active = isEnabledBloom.Get()};
    effects.depthOfField = {.active = isEnabledDepthOfField.Get(), .start = 120, .end = 700};
    effects.colorAdjustments = {.active = isEnabledColorCorrection.Get(), .contrast = 1.04f, .saturation = 1.06f};

    Signals::General.OnGraphicsSettingsChanged.Raise();
}

} // namespace game
