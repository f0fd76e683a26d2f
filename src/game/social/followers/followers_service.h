/*
 * Offers the player's own follow lists and, through a separate service, those of others. Screens
 * read the record from Data and change it through the four edit calls, which pair a local edit
 * with a server request and the opposite edit. Both services reach the server through a
 * FollowersAPI made from the inherited client.
 */
#pragma once

#include "game/social/followers/followers_api.h"

namespace game {

/// The player's own lists. A change shows in `Data` at once, and is taken back if the server refuses it.
class IFollowersService : public IApiService {
public:
    /// Until the first load it is a new, empty record each time.
    virtual std::shared_ptr<FollowersData> Data() const = 0;
    /// Asks the server at most once in ten seconds, and gives `Data`.
    virtual Task<std::shared_ptr<FollowersData>> LoadMy() = 0;

    // The uid is taken by value because these run on as coroutines after the caller's own copy may
    // be gone.
    virtual Task<bool> FollowUser(UID uid) = 0;
    virtual Task<bool> UnfollowUser(UID uid) = 0;
    virtual Task<> BlockUser(UID uid) = 0;
    virtual Task<> UnblockUser(UID uid) = 0;
    bool IsBlocked(const UID& uid) const { return Data()->IsBlocked(uid); }

    virtual Task<UsersPublicProfileList> LoadFollowersProfiles() = 0;
    virtual Task<UsersPublicProfileList> LoadFollowingProfilesAsync() = 0;
};

class FollowersService : public IFollowersService {
public:
    // Never null, so callers use the result unchecked.
    std::shared_ptr<FollowersData> Data() const override { return data ? data : std::make_shared<FollowersData>(); }
    Task<std::shared_ptr<FollowersData>> LoadMy() override;

    Task<bool> FollowUser(UID uid) override;
    Task<bool> UnfollowUser(UID uid) override;
    Task<> BlockUser(UID uid) override;
    Task<> UnblockUser(UID uid) override;

    // These ask the server on each call, unlike the methods of FollowersData, which keep their
    // lists. An empty list is answered without a request.
    Task<UsersPublicProfileList> LoadFollowersProfiles() override { return LoadProfiles(Data()->followers); }
    Task<UsersPublicProfileList> LoadFollowingProfilesAsync() override { return LoadProfiles(Data()->following); }

    Task<std::shared_ptr<FollowersData>> LoadAsync(const UID& otherUid) { return Api().LoadV2(otherUid); }
    bool IsUpdatePossible() const;

private:
    using Edit = bool (FollowersData::*)(const UID&);
    using Request = Task<bool> (FollowersAPI::*)(const UID&) const;

    FollowersAPI Api() const { return FollowersAPI(client); }
    // `undo` must be the exact opposite of `edit`, since it restores the record when the server
    // refuses.
    Task<bool> Change(UID uid, Edit edit, Request request, Edit undo);
    Task<bool> ReloadAfter(Task<bool> change);
    Task<UsersPublicProfileList> LoadProfiles(std::vector<UID> players);

    // Replaced whole by a successful load; whoever still holds the earlier pointer keeps the
    // earlier record.
    std::shared_ptr<FollowersData> data;
    DateTime lastTimeToRequestUpdate;
};

class IFollowersOtherService : public IApiService {
public:
    virtual Task<std::shared_ptr<FollowersOtherData>> LoadAsync(const UID& uid) = 0;
};

class FollowersOtherService : public IFollowersOtherService {
public:
    Task<std::shared_ptr<FollowersOtherData>> LoadAsync(const UID& uid) override {
        return FollowersAPI(client).LoadOther(uid);
    }
};

Task<bool> Follow(const UID& player);
Task<bool> Unfollow(const UID& player);

} // namespace game
