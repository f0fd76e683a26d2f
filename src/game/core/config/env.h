#pragma once

namespace game {

enum class EnvironmentID { local = 0, production = 1, develop = 2 };

/// Which set of servers a run talks to.
struct Env {
    /// In force for the whole run.
    static inline EnvironmentID Current = EnvironmentID::local;

    EnvironmentID current = EnvironmentID::production;

    EnvironmentID GetCurrent() const { return current; }
    void Initialize() const { Current = current; }
};

} // namespace game
