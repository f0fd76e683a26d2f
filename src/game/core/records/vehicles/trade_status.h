#pragma once

#include "wire/trade/trade_status.h"

namespace game {

using wire::TradeStatus;

/// Why a lot is over.
enum class CompletedReason { None, Canceled, NotSold, Sold };

} // namespace game
