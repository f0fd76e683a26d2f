#pragma once

#include "game/prelude.h"
#include "wire/tuning/tuning_shop_cart.h"

namespace game {

using wire::TuningCartProduct;
using wire::TuningDetailStates;
using wire::TuningShopCart;

} // namespace game
