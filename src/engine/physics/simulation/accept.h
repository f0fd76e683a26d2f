#pragma once

#include "engine/base/log.h"

namespace engine::physics {

/// The gate for numbers from outside, since a single NaN would spread to everything that its body touches.
/// Returns `finite`, after logging an error if it is false.
inline bool Accept(bool finite, std::string_view what) {
    if (!finite) [[unlikely]]
        LogError("Physics ignores a value that is not finite: {}", what);
    return finite;
}

} // namespace engine::physics
