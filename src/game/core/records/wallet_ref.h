/*
 * Wraps an account's text id in a type of its own, with named functions for the player's account
 * and for a set of the game's. Each call makes a new reference through the implicit text
 * constructors, and so writes a log line.
 */
#pragma once

#include "game/core/records/ids.h"
#include "wire/wallet/wallet_transaction.h"

namespace game {

/// Names an account that money moves from or to.
struct WalletRef : TextId<WalletRef> {
    // Leaves the id empty, which the transaction builder takes as an account not given.
    WalletRef() = default;
    WalletRef(const std::string& id);
    // Lets the functions below return a literal: going by way of std::string would need two
    // user-defined conversions, and C++ applies only one implicitly.
    WalletRef(const char* id) : WalletRef(std::string(id)) {}

    /// Unlike other ids it may not be null.
    static WalletRef FromJson(const Json& json);

    /// The signed-in player's own; the server knows whose that is.
    static WalletRef Me() { return wire::accounts::me; }

    // These texts end up in transactions, so editing one names a different account. Where the text
    // is spelled out here, its dots match the function's underscores: Game_Trade_Tax gives
    // "Game.Trade.Tax".
    static WalletRef Game_Account_New() { return wire::accounts::newPlayers; }
    static WalletRef Game_Trade_Auction() { return "Game.Trade.Auction"; }
    static WalletRef Game_Trade_Tax() { return "Game.Trade.Tax"; }
    static WalletRef Game_Trade_Bids() { return "Game.Trade.Bids"; }
    static WalletRef Game_Trade_BuyNow() { return "Game.Trade.BuyNow"; }
    static WalletRef Game_DailyGifts() { return "Game.DailyGifts"; }
    static WalletRef Game_RedeemCode() { return wire::accounts::redeemCodes; }
    static WalletRef Game_Shop_Autodealer() { return wire::accounts::dealer; }
    static WalletRef Game_Shop_GarageCustom() { return wire::accounts::garageShop; }
    static WalletRef Game_Vehicle_FastSell() { return wire::accounts::fastSell; }
    static WalletRef Game_Vehicle_Tuning() { return "Game.Vehicle.Tuning"; }
    static WalletRef Game_Club_Ads() { return "Game.Club.Ads"; }
    static WalletRef Game_Club_Create() { return wire::accounts::clubFounding; }
    static WalletRef Game_Play_DanceMode() { return "Game.Play.DanceMode"; }
    static WalletRef Game_Play_ClassicDanceMode() { return "Game.Play.ClassicDanceMode"; }
    static WalletRef Game_Play_HoppingMode() { return "Game.Play.HoppingMode"; }
    static WalletRef Game_Play_RepeaterMode() { return "Game.Play.RepeaterMode"; }
    static WalletRef Game_Play_FreeRide() { return "Game.Play.FreeRide"; }
    static WalletRef Game_Play_NavigationRaceMode() { return "Game.Play.NavigationRaceMode"; }
    static WalletRef Game_Play_CheckpointRaceMode() { return "Game.Play.CheckpointRaceMode"; }
};

} // namespace game
