#pragma once

#include "engine/render/lighting/environment.h"
#include "game/prelude.h"

namespace game {

enum class SkyType { BLUE_SKY, NIGHT, SUNNY, RAINY, ORANGE_SKY, PURPLE_SKY, DARK_NIGHT };
enum class SkyChangerState { NONE, SWITCHING, ACTIVE };

/// The light of the city: day, night or sunrise.
class SkyChanger final : public Component {
public:
    static inline Ref<SkyChanger> ins;

    /// An error for any other sky.
    void ChangeSky(SkyType type);

    SkyType skyType = SkyType::BLUE_SKY;

private:
    void Awake() override { ins = this; }
};

} // namespace game
