#pragma once

#include "wire/storage/storage_object.h"
#include "wire/wallet/wallet_transaction_with_cart.h"

namespace wire {

/// An object saved together with the payment for what is new in it: the request and answer of
/// "player/storage/buy/and/save". The answer gives the payment back as it came.
template <class Value>
struct StoragePurchase {
    std::optional<StorageObject<Value>> storage;
    WalletTransactionWithCart transaction;

    void Describe(Fields& fields) {
        fields("storage", storage);
        fields("transaction", transaction);
    }
};

} // namespace wire
