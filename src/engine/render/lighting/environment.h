#pragma once

#include "engine/render/enlisted.h"
#include "engine/render/lighting/atmosphere.h"

namespace engine {

/// Gives its scene an atmosphere. That of the active scene lights the whole world; failing one, the newest does.
class Environment : public Enlisted<Environment> {
public:
    explicit Environment(Atmosphere atmosphere = Atmosphere::GoldenHour()) : atmosphere(std::move(atmosphere)) {}

    /// None when no scene has one, in which case it is golden hour.
    static Ref<Environment> Current();

    Atmosphere atmosphere;

private:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<Environment>(*this); }
};

} // namespace engine
