/*
 * Signs the player in to the backend over HTTP, opens a socket with the session's token, and
 * brings that socket back after a close nobody asked for. TryAuth runs InitAndConnect, which posts
 * the sign-in, stores the tokens and goes on to ConnectToSocket; a failure there, or a close heard
 * by OnDisconnectedEvent, starts KeepTrying. The coroutines share session, busy,
 * disconnectRequested and generation, which can change during a co_await. InitService has to run
 * before the first sign-in, or a close goes unheard.
 */
#include "game/multiplayer/backend/backend_connection_service.h"

#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/base/system/stored_settings.h"
#include "engine/net/http_client.h"

namespace game {
namespace {

/// The socket of the backend is on the same port as the API: "http://host:port" becomes "ws://host:port".
std::string SocketUrlOf(const std::string& apiUrl) {
    const std::string scheme = apiUrl.starts_with("https:") ? "wss" : "ws";
    return scheme + apiUrl.substr(apiUrl.find(':')) + "/backend/socket";
}

/// A session about to end is renewed before the socket opens again, so that it does not end in the middle of play.
bool IsNearItsEnd(const BackendSession& session) {
    // With 23 hours left a session counts as near its end, with 25 it does not; one already past
    // its end counts too.
    return session.expiresAt < DateTime::UtcNow() + std::chrono::duration_cast<TimeSpan>(std::chrono::days(1));
}

} // namespace

void BackendConnectionService::InitService() {
    socket->onClosed.Subscribe(Bind(this, &BackendConnectionService::OnDisconnectedEvent));
}

Task<> BackendConnectionService::TryAuth(UID player) {
    customId = CustomIdOf(player);
    disconnectRequested = false;
    session.reset();
    // A later TryAuth or Disconnect raises the number again, so a mismatch after the waits below
    // means that this call was overtaken and must not start a retry.
    const int mine = ++generation;
    if (socket->IsConnected())
        co_await socket->Close();
    if (!co_await InitAndConnect() && mine == generation)
        KeepTrying(mine);
}

void BackendConnectionService::TryReconnect() {
    // TryAuth sets customId, so before the first sign-in there is nobody to reconnect and this
    // does nothing.
    if (!customId.empty() && !busy && !socket->IsConnected() && !disconnectRequested)
        KeepTrying(generation);
}

Task<> BackendConnectionService::Disconnect() {
    // Flag and generation change before the first co_await: the flag keeps OnDisconnectedEvent
    // from answering this close with a retry, and the new generation ends a running KeepTrying
    // loop.
    disconnectRequested = true;
    ++generation;
    isConnectedAndActive = false;
    co_await socket->Close();
    session.reset();
    StoredSettings& stored = StoredSettings::Get();
    stored.DeleteKey(authTokenKey);
    stored.DeleteKey(refreshTokenKey);
    stored.Save();
}

bool BackendConnectionService::CheckConnectionStatus() const {
    return session && session->expiresAt > DateTime::UtcNow() && socket->IsConnected();
}

std::string BackendConnectionService::CustomIdOf(const UID& player) const {
    return wire::BackendCustomId(player.ToString(), hashKey);
}

Task<bool> BackendConnectionService::InitAndConnect() {
    busy = true;
    // A failed sign-in leaves session empty, which sends the next round of KeepTrying back here
    // instead of to a renewal.
    session = co_await Post("backend/signin/custom", ToJsonText(wire::BackendSignIn{.customId = customId}), true);
    busy = false;
    if (!session) {
        LogWarning("The backend services are unavailable: the sign-in failed");
        co_return false;
    }
    StoreTokens();
    LogInfo("Session user id: '{}'", session->userId.ToString());
    LogInfo("Session user username: '{}'", session->username);
    LogInfo("Session has expired: {}", session->expiresAt <= DateTime::UtcNow());
    LogInfo("Session expires at: {} Minutes",
            static_cast<int>(ToSeconds(session->expiresAt - DateTime::UtcNow()) / 60));
    co_return co_await ConnectToSocket();
}

// A status other than 200, a JSON null and a body that does not parse all give none, so callers
// have one failure to handle.
Task<std::optional<BackendSession>> BackendConnectionService::Post(std::string path, std::string body,
                                                                   bool withGameToken) {
    HttpRequest request{.method = "POST",
                        .url = client->BaseUrl() + "/" + path,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = std::move(body),
                        .timeout = BackendSocket::requestTimeout};
    if (withGameToken && client->bearerToken)
        request.headers.push_back({"Authorization", std::string(APIClient::Scheme) + " " + *client->bearerToken});
    const HttpResponse response = co_await HttpClient::Get().Send(std::move(request));
    if (response.status != 200)
        co_return std::nullopt;
    try {
        if (const Json json = Json::Parse(response.body); !json.IsNull())
            co_return FromJson<BackendSession>(json);
    } catch (const JsonError& error) {
        LogWarning("The backend's session cannot be read: {}", error.what());
    }
    co_return std::nullopt;
}

// Needs a session, whose refresh token it sends. The result goes to a local first, so a failed
// renewal leaves the old session in place and KeepTrying falls through to a full sign-in.
Task<bool> BackendConnectionService::RenewSession() {
    busy = true;
    std::optional<BackendSession> renewed = co_await Post(
        "backend/session/refresh", ToJsonText(wire::BackendRefresh{.refreshToken = session->refreshToken}), false);
    busy = false;
    if (!renewed)
        co_return false;
    session = std::move(renewed);
    StoreTokens();
    co_return true;
}

Task<bool> BackendConnectionService::ConnectToSocket() {
    busy = true;
    const bool opened = co_await socket->Connect(SocketUrlOf(client->BaseUrl()), session->token);
    busy = false;
    if (!opened) {
        LogWarning("The backend socket did not open: {}", socket->LastError());
        co_return false;
    }
    // Disconnect may have run while the socket was opening, so the request is checked again before
    // the clients hear of a connection.
    if (disconnectRequested) {
        co_await socket->Close();
        co_return false;
    }
    OnConnectedEvent();
    co_return true;
}

Task<> BackendConnectionService::KeepTrying(int mine) {
    // One loop runs at a time: a second caller finds the flag already set and leaves.
    if (std::exchange(retrying, true))
        co_return;
    // The wait comes before the try and doubles up to the limit: 2, 4, 8, then 15 seconds for each
    // later round.
    double wait = firstRetrySeconds;
    while (!disconnectRequested && mine == generation && !socket->IsConnected()) {
        co_await Delay(wait);
        // Things may have changed during the delay. The loop condition then ends the loop, except
        // when another sign-in or connect is merely busy: that waits again for the same time.
        if (disconnectRequested || mine != generation || socket->IsConnected() || busy)
            continue;
        // A session that the socket refused, or that is about to end, is renewed; failing that, the player signs in.
        bool connected = false;
        if (session && !IsNearItsEnd(*session) && !socketRefused)
            connected = co_await ConnectToSocket();
        else if (session && co_await RenewSession())
            connected = co_await ConnectToSocket();
        else
            connected = co_await InitAndConnect();
        // A session that exists although the try failed was turned down at the socket, so the next
        // round renews it before connecting.
        socketRefused = !connected && session.has_value();
        wait = std::min(wait * 2, longestRetrySeconds);
    }
    retrying = false;
}

void BackendConnectionService::OnConnectedEvent() {
    // Set before the clients are told, because ChatService::ConnectToChat waits for this flag
    // before it joins.
    isConnectedAndActive = CheckConnectionStatus();
    for (const auto& service : clients)
        service->OnSocketConnected(*this);
}

void BackendConnectionService::OnDisconnectedEvent() {
    isConnectedAndActive = false;
    for (const auto& service : clients)
        service->OnSocketDisconnected();
    if (!disconnectRequested)
        KeepTrying(generation);
}

void BackendConnectionService::StoreTokens() const {
    StoredSettings& stored = StoredSettings::Get();
    // Needs a session; both callers have just set one.
    stored.SetString(authTokenKey, session->token);
    stored.SetString(refreshTokenKey, session->refreshToken);
    stored.Save();
}

} // namespace game
