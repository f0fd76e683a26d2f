#pragma once

#include "wire/prelude.h"

namespace wire {

/// Names one price: the request of "game/price".
struct PriceQuery {
    std::string list; ///< such as "AutodealerLib"
    std::string key;

    void Describe(Fields& fields);
};

} // namespace wire
