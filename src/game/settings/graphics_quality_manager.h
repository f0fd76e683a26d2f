#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

enum class GraphicsQualityTypes { Low, Normal, High, VeryHigh, Ultra, Custom };

/// Turns the stored graphics settings into the state of the engine. One lives for the whole run.
class GraphicsQualityManager final : public Component {
public:
    static inline Ref<GraphicsQualityManager> ins;

    /// Applies them all, and raises `Signals::General.OnGraphicsSettingsChanged`.
    void GraphicSettingsChanged() const;

private:
    void Awake() override { ins = this; }
    void Start() override { GraphicSettingsChanged(); }
};

} // namespace game
