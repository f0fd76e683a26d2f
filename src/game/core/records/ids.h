#pragma once

#include "game/prelude.h"
#include "wire/ids.h"

namespace game {

using wire::IsTextId;
using wire::TextId;
using wire::UID;
using wire::VIN;

} // namespace game
