#include "wire/wallet/level_gift.h"

namespace wire {

void LevelGift::Describe(Fields& fields) {
    fields("level", level);
    fields("amount", amount);
}

} // namespace wire
