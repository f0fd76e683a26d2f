#pragma once

#include "engine/base/bytes.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Fields;

/// How a surface slides and bounces. Where two meet, each value is the mean of both. As a baked file it is a JSON
/// record, named by its address.
struct PhysicsMaterial {
    static constexpr std::string_view extensions[] = {".json"};

    std::string name;
    float friction = 0.6f;
    float bounciness = 0; ///< the share of the speed of an impact that comes back

    static std::shared_ptr<PhysicsMaterial> Decode(Bytes file, const std::string& address);
    void Describe(Fields& fields);
};

} // namespace engine
