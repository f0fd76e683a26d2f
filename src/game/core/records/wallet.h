#pragma once

#include "game/prelude.h"
#include "wire/wallet/wallet.h"

namespace game {

using wire::Amounts;
using wire::Wallet;

} // namespace game
