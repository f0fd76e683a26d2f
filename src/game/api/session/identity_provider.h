#pragma once

#include "engine/async/task.h"
#include "game/prelude.h"

namespace game {

/// An account system outside the game that can vouch for the player.
class IIdentityProvider {
public:
    struct Failure {
        std::string code;
        std::string description;
        std::string domain;
    };

    /// With neither a failure nor a user, the player signed in with something that is of no use to the game.
    struct Answer {
        std::optional<Failure> failure;
        std::optional<std::string> userId;
        std::string token;
    };

    virtual ~IIdentityProvider() = default;

    virtual bool IsSupported() const = 0;
    /// A `silent` sign-in uses what the system remembers and asks the player nothing.
    virtual Task<Answer> SignIn(bool silent) = 0;
    /// Delivers answers that are waiting, for a system that has to be polled.
    virtual void Update() {}
};

/// Stands for an account system that this platform lacks.
class UnsupportedIdentityProvider : public IIdentityProvider {
public:
    bool IsSupported() const override { return false; }

    Task<Answer> SignIn(bool) override {
        const CompletionSource<Answer> answer;
        answer.Complete(Answer{Failure{"Unsupported", "Not available on this platform"}});
        return answer.GetTask();
    }
};

} // namespace game
