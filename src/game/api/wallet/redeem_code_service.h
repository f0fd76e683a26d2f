#pragma once

#include "game/api/services.h"
#include "wire/wallet/redeem_code.h"

namespace game {

using wire::RedeemCode;
using wire::RedeemCodeStatus;

class RedeemCodeService : public IApiService {
public:
    /// The server grants what the code is worth. Nothing comes back for a code that it does not know.
    Task<std::optional<RedeemCode>> CheckCode(const std::string& code) {
        return client->SendAsync<std::optional<RedeemCode>>("redeemcode/activate", code);
    }
};

} // namespace game
