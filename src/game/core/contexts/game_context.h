#pragma once

#include "game/core/profiles/profiles.h"
#include "game/core/registry/locator.h"
#include "game/core/states/game_state_machine.h"

namespace game {

class InputStateMashine;
class MyCurrentGarageVehicleHolder;
class SocialContext;

/// The root of the data contexts, and the first argument of most dialogs. One lives for the whole run.
class GameContext final : public BaseDataContext {
public:
    static constexpr char defaultLoadingMessage[] = "Loading...";

    static std::shared_ptr<GameContext> Create(std::shared_ptr<InputStateMashine> inputStateMachine);
    /// Lets go of every context below it, which may be holding on to this one.
    void Dispose();

    template <class T>
    Task<> ChangeState() {
        return state->Change<T>();
    }
    // The ways to the places that a player goes to from a screen.
    Task<> EnterGarageState();
    Task<> EnterAutoDealerState();
    Task<> EnterFreeRideSinglePlayer();
    Task<> EnterFreeRideMultiplayer();

    // The player

    // These four are defined beside what they call: the profile service in api/, the social screens' context in
    // social/, so that core includes neither.

    /// Announces the profile and the wallet, also when nothing had to be fetched. After a failure it gives null, and
    /// what was known stays.
    Task<std::shared_ptr<MySocialProfile>> GetPlayerProfile(bool force);
    Task<bool> ChangeAvatar(std::string id);
    /// `success` only hears of a success.
    Task<> ChangeNicknameAsync(std::string newNickname, Callback<bool> success);

    // Contexts of the features

    std::shared_ptr<SocialContext> CreateSocialContext();

    template <class T>
    std::shared_ptr<T> RegisterContext(std::shared_ptr<T> context) {
        contexts.Register<T>(context);
        return context;
    }
    template <class T>
    void UnregisterContext() {
        contexts.UnRegister<T>();
    }
    /// Null when none is registered.
    template <class T>
    std::shared_ptr<T> Provide() const {
        return contexts.Contains<T>() ? contexts.Resolve<T>() : nullptr;
    }

    std::shared_ptr<InputStateMashine> inputStateMachine;
    std::shared_ptr<MyCurrentGarageVehicleHolder> garageVehicleHolder;
    Ref<IGameStateMachine> state;
    /// What the loading dialog shows.
    const std::string& LoadingMessage() const { return loadingMessage; }
    void SetLoadingMessage(std::string message) { loadingMessage = std::move(message); }

    // Null until the player has signed in; each `GetPlayerProfile` that fetches replaces them.
    const std::shared_ptr<MySocialProfile>& CurrentPlayerProfile() const { return currentPlayerProfile; }
    const std::shared_ptr<Currency>& CurrentPlayerCurrency() const { return currentPlayerCurrency; }

private:
    std::shared_ptr<MySocialProfile> currentPlayerProfile;
    std::shared_ptr<Currency> currentPlayerCurrency;
    std::string loadingMessage = defaultLoadingMessage;
    Locator contexts;
};

/// What a feature keeps on every game context, made with it. A feature registers its own in one of its files:
///
///     const GameContextPart holder([](GameContext& context) { context.garageVehicleHolder = ...; });
class GameContextPart {
public:
    explicit GameContextPart(void (*make)(GameContext& context));
};

/// The context of one feature, such as the garage or a visit to the dealer.
class IContext : public BaseDataContext {
public:
    explicit IContext(GameContext& gameContext) : gameContext(gameContext) {}

    const Ref<GameContext> gameContext;
};

} // namespace game
