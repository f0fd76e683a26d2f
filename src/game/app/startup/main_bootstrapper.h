#pragma once

#include "game/api/services.h"
#include "game/core/registry/db.h"

namespace game {

class GameContext;

/// The composition root: builds everything that lives for the whole run, and starts the first state.
/// When it goes, after the scenes and before the engine, it empties the registries again.
class MainBootstrapper {
public:
    /// `serverName` stays the same from run to run for the same server, even where its address does not.
    MainBootstrapper(const std::string& serverUrl, const std::string& serverName);
    ~MainBootstrapper();

private:
    DB db;
    Services services;
    std::shared_ptr<GameContext> context;
};

} // namespace game
