/*
 * Copies the stored settings into the renderer's quality state and the application's frame cap. On
 * waking, the manager puts the effects of the picture on its own node. At its start, and whenever
 * it is called again, it applies the settings first and raises the change signal last, so that
 * listeners find the renderer already up to date. The shadow kind of a single light is chosen
 * apart from this, by a function that the light's own component calls.
 */
#include "game/world/graphics/graphics_quality_manager.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/render/lighting/light.h"
#include "engine/render/lighting/post_effects.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "game/core/signals.h"
#include "game/core/storage/settings_assistant.h"
#include "game/ui/status/fps_display.h"
#include "game/world/graphics/post_effects_settings.h"

namespace game {

using namespace SettingsAssistant;

void GraphicsQualityManager::Awake() {
    ins = this;
    auto& finish = GetNode().GetOrAddComponent<PostEffects>();
    finish.bloom = PostEffects::Bloom{};
    finish.depthOfField = {.start = 120, .end = 700};
    finish.colorAdjustments = {.contrast = 1.04f, .saturation = 1.06f};
    GetNode().GetOrAddComponent<PostEffectsSettings>();
}

void GraphicsQualityManager::GraphicSettingsChanged() const {
    FpsWidgetShowHide();
    SetGraphicSettingsParams();
    Signals::General.OnGraphicsSettingsChanged.Raise();
}

void GraphicsQualityManager::FpsWidgetShowHide() {
    ApplySettings::DisplayFPS();
}

void GraphicsQualityManager::SetGraphicSettingsParams() {
    MainGraphicsSettingsChange();
    VsyncAndFpsLimiterRefreshFromSettings();
    ApplyUpscale();
    AntialiasingRefreshFromSettings();
    ApplyLODBias();
}

void GraphicsQualityManager::MainGraphicsSettingsChange() {
    Quality& quality = Renderer::Get().quality;
    // Low is 0, so a stored 0 turns post-processing off, and 1 or more turns it on.
    quality.postProcessing = GraphicsQualityTypes{GraphicsQuality.Get()} > GraphicsQualityTypes::Low;
    quality.shadows = Clamp(QualityShadows.Get(), 0, Quality::bestShadows);
    quality.textureDetail = Clamp(QualityTextures.Get(), 0, 2);
    const int range = CamFarDistanse.Get();
    // Zero and negative ranges mean no limit: 0 gives infinity, 500 gives 500 as a float.
    quality.drawDistance = range > 0 ? static_cast<float>(range) : infinity;
}

void GraphicsQualityManager::VsyncAndFpsLimiterRefreshFromSettings() {
    // The cap is passed on as stored, and -1 stands for none. Sync stored as 1 therefore holds
    // with a cap of 60, but not with -1.
    Application::Get().frameCap = FpsLimiter.Get();
    // Without a cap, nothing may hold the frames back.
    Renderer::Get().quality.verticalSync = QualityVSync.Get() > 0 && FpsLimiter.Get() != -1;
}

void GraphicsQualityManager::ApplyUpscale() {
    LogInfo("Apply upscale : {}", UpscaleSettings.Get());
    Quality& quality = Renderer::Get().quality;
    LogInfo("current render scale   : {}", quality.renderScale);
    // Held between a quarter and double: a stored 0.1 gives 0.25, and 3 gives 2.
    quality.renderScale = Clamp(UpscaleSettings.Get(), 0.25f, 2);
}

void GraphicsQualityManager::AntialiasingRefreshFromSettings() {
    LogInfo("AntialiasingRefreshFromSettings : {}", QualityAntialiasing.Get());
    Renderer::Get().quality.samples = Clamp(QualityAntialiasing.Get(), 1, 4);
}

void GraphicsQualityManager::ApplyLODBias() {
    LogInfo("Apply ApplyLODBias : {}", QualityLODBias.Get());
    Renderer::Get().quality.detailBias = QualityLODBias.Get();
}

void ShadowQualitySettings::ApplyToLight(Ref<Light> light) {
    LogInfo("Apply shadows settings {}", QualityShadows.Get());
    if (!light)
        return LogError("Light is null!");
    // 0 gives no shadows and 1 hard ones. The default takes Normal to Ultra and also numbers
    // outside the enum.
    switch (ShadowQualityEnum{QualityShadows.Get()}) {
    case ShadowQualityEnum::Disabled: light->shadows = Light::Shadows::None; break;
    case ShadowQualityEnum::Low: light->shadows = Light::Shadows::Hard; break;
    default: light->shadows = Light::Shadows::Soft;
    }
}

} // namespace game
