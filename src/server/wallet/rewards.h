#pragma once

#include "server/catalogue/catalogue.h"

/// What players get for free.
namespace server {

struct RedeemCode {
    enum class Status { New, Used, Expired };

    RedeemOffer offer;
    Status status = Status::New;     ///< `New` only in the answer that grants it
    std::vector<std::string> usedBy; ///< the caller or nobody: who else knows a code is not told
    DateTime activatedAt;

    void Describe(Fields& fields) {
        offer.Describe(fields);
        fields("status", status);
        fields("usedby", usedBy);
        fields("activatedAt", activatedAt);
    }
};

RedeemCode ActivateRedeemCode(Call& call, const std::string& code);
/// Always empty: the game has no kind of gift.
Json ListGifts(Call& call);

} // namespace server
