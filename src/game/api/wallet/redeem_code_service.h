#pragma once

#include "game/api/services.h"

namespace game {

enum class RedeemCodeStatus { NEW, USED, EXPIRED, ANY };

/// A promotional code and what it grants.
struct RedeemCode {
    enum class Type { Money, Gold, Vehicle };

    std::string code;
    Type type = Type::Money;
    std::string data;                                ///< the amount, or the car's name
    RedeemCodeStatus status = RedeemCodeStatus::NEW; ///< `NEW` in the reply that granted it
    std::string comment = "comment";
    std::vector<std::string> usedby;
    DateTime activatedAt;
    DateTime createdAt;
    DateTime expiryAt;

    void Describe(Fields& fields) {
        fields("code", code);
        fields("type", type);
        fields("data", data);
        fields("status", status);
        fields("comment", comment);
        fields("usedby", usedby);
        fields("activatedAt", activatedAt);
        fields("createdAt", createdAt);
        fields("expiryAt", expiryAt);
    }
};

class RedeemCodeService : public IApiService {
public:
    /// The server grants what the code is worth. Nothing comes back for a code that it does not know.
    Task<std::optional<RedeemCode>> CheckCode(const std::string& code) {
        return client->SendAsync<std::optional<RedeemCode>>("redeemcode/activate", code);
    }
};

} // namespace game
