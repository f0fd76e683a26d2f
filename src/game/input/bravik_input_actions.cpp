/*
 * Loads the action file into the asset, from which the header's other members then take their
 * maps.
 */
#include "game/input/bravik_input_actions.h"

#include "engine/base/system/files.h"
#include "engine/base/system/folders.h"

namespace game {

BravikInputActions::BravikInputActions() : asset(ReadTextFile(ContentFolder() / "input_actions.json")) {}

} // namespace game
