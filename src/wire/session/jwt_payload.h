#pragma once

#include "wire/prelude.h"

namespace wire {

/// What a session's token says about itself, in its middle part. The server signs it; the game cannot check the
/// signature, so to the game it proves nothing.
struct JWTPayload {
    std::string uid;
    int64_t expiresAt = 0; ///< seconds since 1970
    std::string id;        ///< used once

    void Describe(Fields& fields);
};

} // namespace wire
