#pragma once

#include "game/prelude.h"
#include "wire/prices/price_list.h"

namespace game {

using wire::BasicPriceList;
using wire::CurrencyType;
using wire::PriceItemV2;
using wire::PriceListV2;

namespace price_lists = wire::price_lists;

} // namespace game
