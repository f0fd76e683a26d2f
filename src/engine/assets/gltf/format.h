#pragma once

#include "engine/math/math.h"

#include <cstdint>

/// What the reader and the writer of binary glTF have to agree on.
namespace engine::gltf {

inline constexpr uint32_t magic = 0x46546C67;
inline constexpr uint32_t version = 2;
inline constexpr uint32_t jsonChunk = 0x4E4F534A;
inline constexpr uint32_t binaryChunk = 0x004E4942;
inline constexpr size_t headerSize = 12;
inline constexpr size_t chunkHeaderSize = 8;

enum ComponentType { unsignedByte = 5121, unsignedShort = 5123, unsignedInt = 5125, singleFloat = 5126 };
enum Target { vertexTarget = 34962, indexTarget = 34963 };

/// The key under which `extras` hold what glTF has no words for.
inline constexpr const char* ownKey = "curbhop";

// Each of these converts in both directions: glTF has +X to the left and v running down.

inline Vec3 Convert(Vec3 vector) {
    return {0 - vector.x, vector.y, vector.z};
}

inline Quat Convert(Quat rotation) {
    return {rotation.w, rotation.x, 0 - rotation.y, 0 - rotation.z};
}

inline Vec2 Convert(Vec2 uv) {
    return {uv.x, 1 - uv.y};
}

} // namespace engine::gltf
