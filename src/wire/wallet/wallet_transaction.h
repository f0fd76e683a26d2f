#pragma once

#include "wire/wallet/wallet.h"

namespace wire {

template <class T>
struct WalletTransactionWithPayload;

enum class WalletTransactionType { Unknown, Deposit, Withdrawal, Transfer, Payment };

/// The accounts of the game itself, which money moves to and from. Only these may be overdrawn.
namespace accounts {
inline constexpr char me[] = "Me"; ///< the signed-in player, whoever the token names
inline constexpr char newPlayers[] = "Game.Account.New";
inline constexpr char redeemCodes[] = "Game.RedeemCode";
inline constexpr char levelGifts[] = "Game.Reward.LevelGift";
inline constexpr char dealer[] = "Game.Shop.Autodealer";
inline constexpr char fastSell[] = "Game.Vehicle.FastSell";
inline constexpr char clubFounding[] = "Game.Club.Create";
inline constexpr char garageShop[] = "Game.Shop.GarageCustom";
inline constexpr char tuningShop[] = "Game.Shop.Tuning";
} // namespace accounts

/// The dealer names money in a payment with this key, not with `Wallet::MONEY`.
inline constexpr char dealerMoneyKey[] = "MONEY";

/// A move of money that the game asks for and the server settles. The server compares its amount with the price
/// list, and takes nothing else from it on trust.
struct WalletTransaction {
    std::string transactionID; ///< empty until the server assigns one
    std::string sourceWalletID;
    std::string targetWalletID;
    Amounts amount;
    WalletTransactionType type = WalletTransactionType::Unknown;
    DateTime createAt;

    /// A copy of it, with what it pays for.
    template <class T>
    WalletTransactionWithPayload<T> WithPayload(T payload) const {
        return {*this, std::move(payload)};
    }

    void Describe(Fields& fields);
};

/// A payment together with what it pays for.
template <class T>
struct WalletTransactionWithPayload {
    WalletTransaction transaction;
    T data;

    void Describe(Fields& fields) {
        fields("transaction", transaction);
        fields("data", data);
    }
};

} // namespace wire
