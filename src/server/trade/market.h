#pragma once

#include "server/api/call.h"
#include "wire/trade/trade_lot.h"

/// The players' car market. The market holds the gold of a lot's highest bid, and gives a bid back as soon as another
/// beats it; a car stays its seller's, hidden from their garage, until the lot settles, and every lot settles once, in
/// the call that first finds it over.
namespace server {

using wire::TradeFilter;
using wire::TradeLot;
using wire::TradeLotList;
using wire::TradeOfferAction;

/// Where bids wait, and where the market's fee goes.
inline constexpr char marketEscrowAccount[] = "Game.Market.Escrow";
inline constexpr char marketFeeAccount[] = "Game.Market.Fee";

constexpr int shortestLotHours = 6;
constexpr int longestLotHours = 120;

/// The part of what a buyer paid that is the fee, so that the seller keeps what they asked when the buyer paid
/// exactly the total; halves go to the even coin.
int FeeOfPayment(int paid, int feePercent);

TradeLotList SearchLots(Call& call, const TradeFilter& filter);
/// The lots that wait for the caller to take a car or gold from them.
TradeLotList GetMyPendingLots(Call& call);
/// The lots that the caller bid on, with the newest first.
TradeLotList GetLotsIBidOn(Call& call, const std::string& unused);
TradeLotList GetLots(Call& call, const std::vector<std::string>& tradeIDs);
TradeLot GetLot(Call& call, const std::string& tradeID);
/// The running lot of a car, which holds it off the road.
TradeLot GetLotOfVehicle(Call& call, const std::string& vin);

/// Puts one of the caller's cars up. The server sets the prices' fee, the times and the seller; a retry of a car that
/// is up already answers its lot.
TradeLot OpenLot(Call& call, const TradeLot& request);
bool Bid(Call& call, const TradeOfferAction& action);
TradeLot BuyNow(Call& call, const std::string& tradeID);
/// By the seller, while bids may still come.
bool CancelLot(Call& call, const TradeOfferAction& action);
/// By the seller or the winner of a lot that is over.
bool CloseLot(Call& call, const TradeOfferAction& action);
TradeLot TakeVehicle(Call& call, const std::string& tradeID);
TradeLot TakeGold(Call& call, const std::string& tradeID);
bool ReturnMyOffer(Call& call, const std::string& tradeID);
TradeLotList ReturnMyOffers(Call& call, const std::vector<std::string>& tradeIDs);

} // namespace server
