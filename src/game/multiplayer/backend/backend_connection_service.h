#pragma once

#include "game/api/services.h"
#include "game/core/records/ids.h"
#include "game/multiplayer/backend/backend_socket.h"
#include "wire/backend/backend_session.h"

namespace game {

using wire::BackendSession;

/// What the services on the backend socket see of the connection.
class IBackendConnection {
public:
    virtual ~IBackendConnection() = default;
    /// Signed in, with the socket open. False from the moment the socket closes.
    virtual bool IsConnectedAndActive() const = 0;
    virtual BackendSocket& Socket() = 0;
    /// The signed-in player's backend session; none before the first sign-in.
    virtual const std::optional<BackendSession>& Session() const = 0;
};

/// A service that works over the backend socket. It hears of every socket that opens and every one that closes.
class IBackendServiceClient {
public:
    virtual ~IBackendServiceClient() = default;
    virtual void OnSocketConnected(IBackendConnection& connection) = 0;
    virtual void OnSocketDisconnected() = 0;
};

/// The game's one connection to the backend that carries chat, parties and leaderboards, on the game's own server.
///
/// The player signs in with a custom id derived from the player id, and with the game's own session, so that nobody
/// can sign in as another. The socket comes back by itself after any close that the game did not ask for, for as
/// long as the game runs: a backend that is down only means no chat, parties or boards until it returns.
class BackendConnectionService : public IApiService, public IBackendConnection {
public:
    static constexpr char authTokenKey[] = "backend.authToken";
    static constexpr char refreshTokenKey[] = "backend.refreshToken";
    /// Waits between tries to reach a backend that is gone, growing from the first to the last.
    static constexpr double firstRetrySeconds = 2;
    static constexpr double longestRetrySeconds = 15;

    /// `hashKey` keys the custom ids; every build that must find the same players uses the same.
    explicit BackendConnectionService(std::string hashKey) : hashKey(std::move(hashKey)) {}

    void InitService() override;

    /// Told in the order registered.
    void RegisterBackendService(std::shared_ptr<IBackendServiceClient> service) {
        clients.push_back(std::move(service));
    }

    /// Signs in and opens the socket. When either fails, it goes on trying in the background.
    Task<> TryAuth(UID player);
    /// Tries again at once, if nothing is open or under way.
    void TryReconnect();
    /// Closes the socket for good, and forgets the player's backend tokens: on leaving the game and on signing out.
    Task<> Disconnect();

    /// After a rename: the session goes on under the new name, which the player's chat lines then carry.
    void Rename(std::string nickname) {
        if (session)
            session->username = std::move(nickname);
    }

    /// The session is not near its end, and the socket is open.
    bool CheckConnectionStatus() const;

    bool IsConnectedAndActive() const override { return isConnectedAndActive; }
    BackendSocket& Socket() override { return *socket; }
    const std::optional<BackendSession>& Session() const override { return session; }

    /// The custom id of a player: 64 hex characters, the same on every run.
    std::string CustomIdOf(const UID& player) const;

private:
    Task<bool> InitAndConnect();
    Task<std::optional<BackendSession>> Post(std::string path, std::string body, bool withGameToken);
    Task<bool> RenewSession();
    Task<bool> ConnectToSocket();
    Task<> KeepTrying(int generation);
    void OnConnectedEvent();
    void OnDisconnectedEvent();
    void StoreTokens() const;

    const std::string hashKey;
    std::vector<std::shared_ptr<IBackendServiceClient>> clients;
    const std::shared_ptr<BackendSocket> socket = std::make_shared<BackendSocket>();
    std::optional<BackendSession> session;
    std::string customId;
    bool isConnectedAndActive = false;
    bool disconnectRequested = false;
    bool busy = false; ///< a sign-in or a connect is under way
    bool retrying = false;
    bool socketRefused = false; ///< the last try reached the backend with the session, and the socket stayed shut
    int generation = 0;         ///< of the player signed in; a retry of an earlier one stops
};

} // namespace game
