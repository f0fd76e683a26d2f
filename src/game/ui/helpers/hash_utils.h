#pragma once

#include "engine/base/crypto.h"
#include "game/core/records/ids.h"

namespace game {

namespace HashUtils {

/// Stands for a player where the id itself must not be known: 64 hexadecimal digits.
inline std::string HashUID(const UID& uid, std::string_view secretKey) {
    return fmt::format("{:02x}", fmt::join(HmacSha256(AsBytes(secretKey), AsBytes(uid.ToString())), ""));
}

} // namespace HashUtils

} // namespace game
