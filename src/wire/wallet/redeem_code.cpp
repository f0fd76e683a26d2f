#include "wire/wallet/redeem_code.h"

namespace wire {

void RedeemCode::Describe(Fields& fields) {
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

} // namespace wire
