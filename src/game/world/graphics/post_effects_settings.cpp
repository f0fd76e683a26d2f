/*
 * Carries the stored on and off switches over to the effects on the node, first a frame after
 * enabling and then at each change signal.
 */
#include "game/world/graphics/post_effects_settings.h"

#include "engine/async/waits.h"
#include "engine/scene/node.h"
#include "game/core/signals.h"
#include "game/core/storage/settings_assistant.h"

namespace game {

Task<> PostEffectsSettings::Begin() {
    co_await NextFrame();
    // When the component was disabled during the wait, `OnDisable` has already run, so a
    // subscription made now would not be undone by it.
    if (!IsEnabled())
        co_return;
    volume = GetNode().GetComponent<PostEffects>();
    GraphicsChanged();
    Signals::General.OnGraphicsSettingsChanged.Subscribe(Bind(this, &PostEffectsSettings::GraphicsChanged));
}

void PostEffectsSettings::OnDisable() {
    Signals::General.OnGraphicsSettingsChanged.Unsubscribe(Bind(this, &PostEffectsSettings::GraphicsChanged));
}

void PostEffectsSettings::GraphicsChanged() {
    using namespace SettingsAssistant;
    if (!volume)
        return;
    if (volume->depthOfField)
        volume->depthOfField->active = isEnabledDepthOfField.Get();
    if (volume->bloom)
        volume->bloom->active = isEnabledBloom.Get();
    if (volume->liftGammaGain)
        volume->liftGammaGain->active = isEnabledColorCorrection.Get();
    // Shares one stored switch with lift, gamma and gain, so both go on and off together.
    if (volume->colorAdjustments)
        volume->colorAdjustments->active = isEnabledColorCorrection.Get();
}

} // namespace game
