#pragma once

#include "engine/scene/layers.h"
#include "game/prelude.h"

namespace game {

/// The game's own layers.
namespace layers {
inline constexpr Layer player{8};
inline constexpr Layer car{9};
inline constexpr Layer wheel{10};
inline constexpr Layer night{11};    ///< drawn only at night
inline constexpr Layer playerUI{12}; ///< name tags
inline constexpr Layer cityDrop{13}; ///< debris
inline constexpr Layer ignoreCameraCollision{14};
inline constexpr Layer projectors{15};  ///< the pictures of a decal being composed, which only its own camera sees
inline constexpr Layer aiDetection{20}; ///< the box by which bots can notice a car
} // namespace layers

namespace tags {
inline constexpr char player[] = "Player";
inline constexpr char dynamicObject[] = "DynamicObject"; ///< a prop that can be knocked over
} // namespace tags

/// Makes the layers known by name.
void NameLayers();

} // namespace game
