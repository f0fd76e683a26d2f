#pragma once

#include "wire/wallet/wallet.h"

namespace wire {

/// What the server gave, once, for reaching a level: the answer of "reward/level/gift", whose body is the level.
struct LevelGift {
    int level = 0;
    Wallet amount; ///< one of money, gold or experience

    void Describe(Fields& fields);
};

} // namespace wire
