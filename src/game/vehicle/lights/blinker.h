#pragma once

#include "engine/async/time.h"
#include "engine/render/drawables/drawable.h"
#include "game/prelude.h"

namespace game {

/// Blinks lamps and flares whenever their nodes are switched on. All blinkers keep the same time.
class Blinker : public Component {
public:
    explicit Blinker(std::vector<Ref<Drawable>> lamps) : lamps(std::move(lamps)) {}

private:
    static constexpr double period = 0.8; ///< seconds

    void Update() override {
        const bool lit = std::fmod(Time::Now(), period) < period / 2;
        for (const Ref<Drawable>& lamp : lamps)
            lamp->SetEnabled(lit);
    }

    std::vector<Ref<Drawable>> lamps;
};

} // namespace game
