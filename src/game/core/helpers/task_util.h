#pragma once

#include "engine/async/cancellation.h"
#include "game/prelude.h"

namespace game {

struct TaskUtil {
    /// Cancels what the holder's source was guarding, and gives the token of a new one.
    static CancellationToken RefreshToken(std::optional<CancellationSource>& tokenSource) {
        if (tokenSource)
            tokenSource->Cancel();
        return tokenSource.emplace().Token();
    }
};

} // namespace game
