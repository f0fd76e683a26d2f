/*
 * Lists engine layouts and fuels, each with NONE as zero.
 */
#pragma once

namespace game {

enum class EngineType { NONE, V, INLINE, ROTARY, FLAT, ELECTRO };

enum class EngineFuel { NONE, GASOLINE, DIESEL, ELCTRICITY };

} // namespace game
