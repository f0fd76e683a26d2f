#pragma once

#include "server/api/call.h"

namespace server {

enum class Access { Player, Anyone };

/// A path and its handler, which is `Reply Handler(Call&)` for a GET and `Reply Handler(Call&, const Request&)` for
/// a POST. One that returns nothing answers `true`.
struct Route {
    std::string_view method;
    std::string_view path;
    Access access;
    std::string_view refusal; ///< the body that says no
    std::function<Json(Call&, std::string_view body)> answer;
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
    return {"GET", path, access, detail::refusal<Reply>,
            [handler](Call& call, std::string_view) { return detail::Answer<Reply>([&] { return handler(call); }); }};
}

template <class Reply, class Request>
Route Post(std::string_view path, Reply (*handler)(Call&, const Request&), Access access = Access::Player) {
    return {"POST", path, access, detail::refusal<Reply>, [handler](Call& call, std::string_view body) {
                return detail::Answer<Reply>([&] { return handler(call, ReadRequest<Request>(body)); });
            }};
}

} // namespace server
