#pragma once

#include "server/catalogue/catalogue.h"
#include "wire/wallet/level_gift.h"
#include "wire/wallet/redeem_code.h"

/// What players get for free.
namespace server {

/// What the code would do for the caller now: `NEW` when it may be redeemed, else why not. Refuses an unknown code
/// and one whose grant could not be made. It changes nothing, so a preview can ask it.
wire::RedeemCode CheckRedeemCode(Call& call, const std::string& code);
/// Asks `CheckRedeemCode` first, and grants only what it allows.
wire::RedeemCode ActivateRedeemCode(Call& call, const std::string& code);
/// Always empty: the game has no kind of gift.
Json ListGifts(Call& call);
/// One of the catalogue's level gifts, picked by chance and given once for each level that the caller has
/// reached beyond the first.
wire::LevelGift GiveLevelGift(Call& call, const int& level);

} // namespace server
