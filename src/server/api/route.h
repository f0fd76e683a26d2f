#pragma once

#include "server/api/call.h"

namespace server {

enum class Access { Player, Anyone };

/// What a route runs in its transaction, once its body has been read.
using Handling = std::function<Json(Call&)>;

/// The body of a request that signs in is a few hundred bytes; most others stay far below `usualBody`.
constexpr size_t signInBody = 1 << 10;
constexpr size_t usualBody = 64 << 10;

/// A path and its handler, which is `Reply Handler(Call&)` for a GET and `Reply Handler(Call&, const Request&)` for
/// a POST. One that returns nothing answers `true`.
struct Route {
    /// The same route for bodies of up to `bytes`.
    Route Taking(size_t bytes) const {
        Route route = *this;
        route.largestBody = bytes;
        return route;
    }

    /// The same route run beside the writes, on a connection that can only read what was committed. A statement of
    /// it that would write fails the request.
    Route OnlyReading() const {
        Route route = *this;
        route.onlyReads = true;
        return route;
    }
    /// Like `OnlyReading`, for a read that may take a while, such as a search: it never holds up a quick read.
    Route HeavyReading() const {
        Route route = OnlyReading();
        route.heavyRead = true;
        return route;
    }

    std::string_view method;
    std::string_view path;
    Access access;
    std::string_view refusal; ///< the body that says no
    /// Reads the body, away from the thread of transactions. Throws `BadRequest`.
    std::function<Handling(std::string_view body)> read;
    size_t largestBody = access == Access::Anyone ? signInBody : usualBody;
    bool onlyReads = false;
    bool heavyRead = false;
};

/// Every route, from the table in routes.cpp.
std::span<const Route> Routes();
/// Null when there is no such route.
const Route* FindRoute(std::string_view method, std::string_view path);

namespace detail {

template <class Reply>
Json Answer(const auto& handle) {
    if constexpr (std::is_void_v<Reply>) {
        handle();
        return true;
    } else {
        return engine::ToJson(handle(), {.dateDigits = 3});
    }
}

template <class Reply>
constexpr std::string_view refusal = std::is_void_v<Reply> || std::is_same_v<Reply, bool> ? "false" : "null";

} // namespace detail

template <class Reply>
Route Get(std::string_view path, Reply (*handler)(Call&), Access access = Access::Player) {
    return {"GET", path, access, detail::refusal<Reply>, [handler](std::string_view) -> Handling {
                return [handler](Call& call) { return detail::Answer<Reply>([&] { return handler(call); }); };
            }};
}

template <class Reply, class Request>
Route Post(std::string_view path, Reply (*handler)(Call&, const Request&), Access access = Access::Player) {
    return {"POST", path, access, detail::refusal<Reply>, [handler](std::string_view body) -> Handling {
                auto request = std::make_shared<const Request>(ReadRequest<Request>(body));
                return [handler, request](Call& call) {
                    return detail::Answer<Reply>([&] { return handler(call, *request); });
                };
            }};
}

} // namespace server
