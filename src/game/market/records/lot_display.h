#pragma once

#include "game/market/records/lot_rules.h"

namespace game {

/// What the lot view shows of one lot to one player, who holds `gold`. It follows the lot's state and the player's
/// part in it: the seller, a bidder, or anybody else.
struct LotDisplay {
    bool active = false;          ///< bids may still come
    bool ownerControls = false;   ///< the seller may cancel
    bool notSoldControls = false; ///< the seller may close an unsold lot and have the car back
    bool soldLayout = false;      ///< the lot was sold
    CompletedReason message = CompletedReason::None;
    bool noBidMessage = false;
    bool sendOffer = false; ///< the typed offer
    bool bid = false;       ///< the stepped bid
    bool buyNow = false;
    bool buyNowEnabled = false; ///< the player can pay it
    bool claimVehicle = false;
    bool claimGoldBack = false;
    bool claimGold = false;
    bool soldPrice = false; ///< and the buyer, when there is one
};

LotDisplay DisplayOf(const LotRules& rules, int gold);

/// Whether any lot of the list holds gold that the player may take back.
bool HasGoldToRetrieve(const TradeLotList& list, const wire::UID& me, engine::DateTime now);
/// The lots that opened last come first.
void SortByCreateDate(TradeLotList& list);

/// A bid names a car and a bidder.
bool IsValid(const wire::TradeOfferAction& action);

} // namespace game
