#pragma once

#include "engine/base/ordered_map.h"
#include "server/api/limits.h"
#include "server/store/database.h"

namespace server {

using engine::DateTime;
using engine::Fields;
using engine::Json;

struct Catalogue;
class Tokens;

/// What a handler works with. All that it does is one transaction.
struct Call {
    Database& db;
    const Catalogue& catalogue;
    const Tokens& tokens;
    const Limits& limits;
    DateTime now;
    std::string player;                   ///< the token's; empty on a route that needs none
    std::string newToken;                 ///< when set, the game uses it from now on
    std::string_view backendHashKey = {}; ///< what the game keys a player's backend custom id with
};

/// Undoes the call and answers `false`, or `null` where a record was asked for.
class Refusal {};

inline void Require(bool condition) {
    if (!condition)
        throw Refusal();
}

template <class T>
T Require(std::optional<T> value) {
    Require(value.has_value());
    return std::move(*value);
}

/// Undoes the call and answers with status 400.
class BadRequest {};

/// Reads JSON that came from the game.
template <class T>
T ReadRequest(std::string_view text) {
    try {
        return engine::FromJsonText<T>(text);
    } catch (const engine::JsonError&) {
        throw BadRequest();
    }
}

/// The results of a search come in pages of this many; the game takes a shorter page for the last.
constexpr int pageSize = 50;

} // namespace server
