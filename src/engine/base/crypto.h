#pragma once

#include "engine/base/bytes.h"

#include <array>

/// Hashes and signatures. Any thread may use them.
namespace engine {

using Sha256Digest = std::array<uint8_t, 32>;

Sha256Digest Sha256(ByteView data);
Sha256Digest HmacSha256(ByteView key, ByteView data);

/// Takes as long wherever the two differ, so that timing gives no signature away.
bool EqualSecrets(ByteView a, ByteView b);

} // namespace engine
