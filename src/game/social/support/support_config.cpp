/*
 * Parses `support.json` on the first call, into a local static that later calls share.
 */
#include "game/social/support/support_config.h"

#include "engine/base/json/content.h"

namespace game {

const SupportConfig& SupportConfig::Get() {
    static const auto config = ReadContent<SupportConfig>("support.json");
    return config;
}

} // namespace game
