#include "game/world/sky/sky_changer.h"

#include "engine/base/text/enum_name.h"
#include "game/core/signals.h"
#include "game/world/cameras/freeride_camera_manager.h"

namespace game {
namespace {

Atmosphere AtmosphereOf(SkyType type) {
    switch (type) {
    case SkyType::BLUE_SKY: return Atmosphere::GoldenHour();
    case SkyType::NIGHT: return Atmosphere::Night();
    case SkyType::ORANGE_SKY: return Atmosphere::Sunrise();
    default: throw Error("The Type {0} is not implemented in ChangeSky method", EnumName(type));
    }
}

} // namespace

void SkyChanger::ChangeSky(SkyType type) {
    Signals::InGame.OnSkyStateChange.Raise(SkyChangerState::SWITCHING);
    GetNode().GetOrAddComponent<Environment>().atmosphere = AtmosphereOf(type);
    FreerideCameraManager::ins->EnableNightLayer(type == SkyType::NIGHT);
    Signals::InGame.OnSkyStateChange.Raise(SkyChangerState::ACTIVE);
    skyType = type;
}

} // namespace game
