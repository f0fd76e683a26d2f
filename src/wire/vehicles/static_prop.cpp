#include "wire/vehicles/static_prop.h"

namespace wire {

int StaticProp::ValueAsInt() const {
    return engine::ParseNumber<int>(engine::Trim(value)).value_or(0);
}

void StaticProp::Describe(Fields& fields) {
    fields("k", key);
    fields("v", value);
}

} // namespace wire
