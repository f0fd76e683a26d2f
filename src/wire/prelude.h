#pragma once

#include "engine/base/json/record.h"

/// What crosses between the game and its server, stated once: the records of the API with their keys, and every
/// enumeration that travels in them. The game, the server and the bake include this folder; it includes only
/// engine/base. A key or an enumerator changed here changes on both sides at once.
namespace wire {

using engine::DateTime;
using engine::Fields;
using engine::Json;

} // namespace wire
