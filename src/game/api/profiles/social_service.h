#pragma once

#include "engine/async/cancellation.h"
#include "game/api/services.h"
#include "game/core/profiles/profiles.h"
#include "wire/profiles/nickname_change.h"

namespace game {

/// Nothing when the request failed.
using ProfileList = std::optional<std::vector<std::shared_ptr<SocialProfile>>>;

class IProfileProvider {
public:
    virtual ~IProfileProvider() = default;
    virtual Task<std::shared_ptr<SocialProfile>> GetProfile(UID uid) = 0;
    /// In the order asked for, without their level rule.
    virtual Task<ProfileList> GetProfiles(std::vector<UID> uids) = 0;
};

using wire::LastChangeMessageAndTime;

/// Players' profiles on the server. Nothing is cached.
class SocialService : public IApiService, public IProfileProvider {
public:
    explicit SocialService(std::shared_ptr<const ILevelCalculator> levelCalculator)
        : levelCalculator(std::move(levelCalculator)) {}

    /// With the wallet, which it refreshes.
    Task<std::shared_ptr<MySocialProfile>> GetMyProfile();
    Task<std::shared_ptr<SocialProfile>> GetProfile(UID uid) override;
    Task<ProfileList> GetProfiles(std::vector<UID> uids) override;
    /// One page of matches.
    Task<ProfileList> SearchNick(std::string findNick, int indexFrom);
    Task<ProfileList> GetOnlinePlayersList();

    Task<bool> IsNicknameAvailable(const std::string& nickname);
    Task<std::optional<LastChangeMessageAndTime>> CheckLastChangeNicknameDate();
    /// Any text but the empty one means that it was changed.
    Task<std::string> ChangeNickname(const std::string& newNickname);
    Task<bool> ChangeAvatar(const std::string& avatarID);
    Task<bool> DeleteAccount();

    /// Keeps the player online: one beat now, and one after every so many seconds of game time.
    void StartHeartbeat(int seconds);
    void StopHeartbeatTask();

private:
    Task<> Beat(int seconds, CancellationToken token);

    std::shared_ptr<const ILevelCalculator> levelCalculator;
    std::optional<CancellationSource> heartbeatCtSource;
};

Task<std::shared_ptr<SocialProfile>> LoadProfile(const UID& player);

} // namespace game
