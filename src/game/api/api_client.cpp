/*
 * Sends one request to the game's server and sorts what comes back into a read reply or a call to
 * a handler. Exchange does this for both GET and POST and keeps the session's state: a reply with
 * status 200 marks the client connected and may renew the token that the next request carries.
 * Exceptions inside its try block end up with the network error handler.
 */
#include "game/api/api_client.h"

#include "engine/base/log.h"
#include "engine/net/http_client.h"

#include <map>

namespace game {
namespace {

constexpr int statusOk = 200;
constexpr int statusUnauthorized = 401;

std::string StatusName(int status) {
    static const std::map<int, const char*> names{
        {201, "Created"},
        {202, "Accepted"},
        {204, "NoContent"},
        {304, "NotModified"},
        {400, "BadRequest"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {413, "RequestEntityTooLarge"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
    };
    // A status outside the table is shown by its number, so 404 gives NotFound and 418 gives 418.
    return names.contains(status) ? names.at(status) : std::to_string(status);
}

Json ParseReply(const std::string& body) {
    // An empty text is not valid JSON, so a blank body is read as null instead.
    return Trim(body).empty() ? Json() : Json::Parse(body);
}

} // namespace

APIClient& APIClient::OnUnauthorized(Action handler) {
    onUnauthorized = std::move(handler);
    return *this;
}

APIClient& APIClient::OnNetworkError(Callback<const std::string&> handler) {
    onNetworkError = std::move(handler);
    return *this;
}

APIClient& APIClient::OnServerError(Callback<const std::string&> handler) {
    onServerError = std::move(handler);
    return *this;
}

Task<> APIClient::Exchange(std::string path, BodyWriter writeBody, std::function<void(const Json&)> readReply,
                           Action onError) {
    const bool isPost = writeBody != nullptr;
    // Calls the handler for either kind of request, but logs an error only for a POST.
    const auto report = [isPost](const Callback<const std::string&>& handler, const std::string& message) {
        Guarded([&] { handler(message); });
        if (isPost)
            LogError("{}", message);
    };

    try {
        HttpRequest request{.url = baseUrl + "/" + path, .timeout = timeout};
        if (bearerToken)
            request.headers.push_back({"Authorization", fmt::format("{} {}", Scheme, *bearerToken)});
        if (isPost) {
            request.method = "POST";
            request.headers.push_back({"Content-Type", "text/plain; charset=utf-8"});
            request.body = writeBody();
        }
        const HttpResponse response = co_await HttpClient::Get().Send(std::move(request));

        using enum HttpResponse::Failure;
        if (response.failure == Unreachable || response.failure == Untrusted) {
            report(onServerError, "Server error: " + response.error);
        } else if (response.failure != None) {
            // Goes to the catch below, so these failures, unlike the two above, also clear
            // isConnected.
            throw Error(response.error);
        } else if (response.status == statusUnauthorized) {
            Guarded(onUnauthorized);
        } else if (response.status != statusOk) {
            // Even a 204 lands here: onError runs and the body is not read.
            Guarded(onError);
            LogInfo("{0}:{1}", StatusName(response.status), "the reply to " + path);
        } else {
            isConnected = true;
            // If this throws, the catch sets isConnected back to false and the token stays as it
            // was.
            readReply(ParseReply(response.body));
            if (std::optional<std::string> renewed = response.Header("X-Authorization"))
                bearerToken = std::move(renewed);
        }
    } catch (const std::exception& failure) {
        isConnected = false;
        report(onNetworkError, std::string("Network error: ") + failure.what());
    }
}

} // namespace game
