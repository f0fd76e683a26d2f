#pragma once

#include "wire/prelude.h"

namespace wire {

/// Where a code stands for the player who asked. `ANY` is only ever a filter.
enum class RedeemCodeStatus { NEW, USED, EXPIRED, ANY };

/// A promotional code and what it grants: the answer of "redeemcode/activate".
struct RedeemCode {
    enum class Type { Money, Gold, Vehicle };

    std::string code;
    Type type = Type::Money;
    std::string data;                                ///< the amount, or the car's model
    RedeemCodeStatus status = RedeemCodeStatus::NEW; ///< `NEW` only in the answer that granted it
    std::string comment = "comment";
    std::vector<std::string> usedby; ///< the caller or nobody: who else used a code is not told
    DateTime activatedAt;
    DateTime createdAt;
    DateTime expiryAt;

    void Describe(Fields& fields);
};

} // namespace wire
