#pragma once

#include "server/catalogue/catalogue.h"
#include "wire/wallet/redeem_code.h"

/// What players get for free.
namespace server {

wire::RedeemCode ActivateRedeemCode(Call& call, const std::string& code);
/// Always empty: the game has no kind of gift.
Json ListGifts(Call& call);

} // namespace server
