#pragma once

#include "engine/async/task.h"
#include "engine/base/callback.h"
#include "game/core/storage/serializers.h"

namespace game {

/// The one way to the game's server: JSON in and out, with the session's token.
///
/// A call never fails. Whatever goes wrong is reported to the handlers, and the caller then gets the empty value of
/// the reply's type: null, false, 0 or a default record. Ask for a `shared_ptr` or an `optional` to tell the two apart.
class APIClient : public Object {
public:
    static constexpr char Scheme[] = "Bearer";

    /// `baseUrl` has no '/' at its end.
    explicit APIClient(std::string baseUrl, JsonSettings serializerSettings = {})
        : baseUrl(std::move(baseUrl)), serializerSettings(serializerSettings) {}

    /// `onError` hears of a status that is neither 200 nor 401.
    template <class T>
    Task<T> GetAsync(std::string path, Action onError = {}) {
        return Call<T>(std::move(path), nullptr, std::move(onError));
    }

    /// Posts `data` as it is at this moment.
    template <class T, class Data>
    Task<T> SendAsync(std::string relativePath, const Data& data, Action onError = {}) {
        return Call<T>(std::move(relativePath), [&] { return ToJsonString(data); }, std::move(onError));
    }

    template <class Data>
    std::string ToJsonString(const Data& data) const {
        return ToJsonText(data, serializerSettings);
    }

    /// The server has refused the token.
    APIClient& OnUnauthorized(Action handler);
    /// The reply did not come in time, or made no sense.
    APIClient& OnNetworkError(Callback<const std::string&> handler);
    /// The server could not be reached, or is not who it claims to be.
    APIClient& OnServerError(Callback<const std::string&> handler);

    /// From the first good reply until a network error.
    bool IsConnected() const { return isConnected; }
    /// For what talks to the same server by other ways, such as its sockets.
    const std::string& BaseUrl() const { return baseUrl; }

    /// Sent with every request; any good reply may renew it. Never log it.
    std::optional<std::string> bearerToken;
    double timeout = 19; ///< seconds

private:
    /// Empty for a GET. It is called before the first wait, so it may borrow.
    using BodyWriter = std::function<std::string()>;

    template <class T>
    Task<T> Call(std::string path, BodyWriter writeBody, Action onError) {
        const auto reply = std::make_shared<T>();
        const auto read = [reply](const Json& json) {
            if (!json.IsNull() || std::is_arithmetic_v<T>)
                *reply = FromJson<T>(json, {.skipNulls = true});
        };
        co_await Exchange(std::move(path), std::move(writeBody), read, std::move(onError));
        co_return std::move(*reply);
    }

    Task<> Exchange(std::string path, BodyWriter writeBody, std::function<void(const Json&)> readReply, Action onError);

    std::string baseUrl;
    JsonSettings serializerSettings;
    bool isConnected = false;
    Action onUnauthorized;
    Callback<const std::string&> onNetworkError;
    Callback<const std::string&> onServerError;
};

} // namespace game
