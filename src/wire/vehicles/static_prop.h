#pragma once

#include "wire/prelude.h"

namespace wire {

/// A fact about a car, such as its "type", that its owner may set.
struct StaticProp {
    std::string key;
    std::string value;

    /// 0 when it is no whole number.
    int ValueAsInt() const;

    void Describe(Fields& fields);
};

} // namespace wire
