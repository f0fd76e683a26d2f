/*
 * Keeps the player's own record and carries changes to the server. A follow or unfollow passes
 * through Change, which edits the record first, and then ReloadAfter, which loads it anew if the
 * pause allows. Block and unblock go through Change alone.
 */
#include "game/social/followers/followers_service.h"

namespace game {

bool FollowersService::IsUpdatePossible() const {
    constexpr std::chrono::seconds pause(10);
    return DateTime::UtcNow() - lastTimeToRequestUpdate > pause;
}

Task<std::shared_ptr<FollowersData>> FollowersService::LoadMy() {
    if (IsUpdatePossible()) {
        if (std::shared_ptr<FollowersData> loaded = co_await Api().LoadMy()) {
            data = std::move(loaded);
            // Only a load that brought a record starts the pause here; after an empty answer the
            // next call may ask again.
            lastTimeToRequestUpdate = DateTime::UtcNow();
        }
    }
    co_return Data();
}

Task<bool> FollowersService::Change(UID uid, Edit edit, Request request, Edit undo) {
    // Held across the wait, so the undo reaches the record that was edited even if LoadMy has
    // replaced `data` meanwhile.
    const std::shared_ptr<FollowersData> record = Data();
    const bool wasEdited = std::invoke(edit, record, uid);
    const bool accepted = co_await std::invoke(request, Api(), uid);
    // If the player was already followed, the edit changed nothing, and undoing it would remove a
    // follow that was there before.
    if (wasEdited && !accepted)
        std::invoke(undo, record, uid);
    co_return accepted;
}

Task<bool> FollowersService::ReloadAfter(Task<bool> change) {
    const bool accepted = co_await change;
    if (accepted)
        co_await LoadMy();
    // A refusal restarts the pause too.
    lastTimeToRequestUpdate = DateTime::UtcNow();
    co_return accepted;
}

Task<bool> FollowersService::FollowUser(UID uid) {
    return ReloadAfter(
        Change(uid, &FollowersData::FollowedUser, &FollowersAPI::FollowUser, &FollowersData::UnfollowedUser));
}

Task<bool> FollowersService::UnfollowUser(UID uid) {
    return ReloadAfter(
        Change(uid, &FollowersData::UnfollowedUser, &FollowersAPI::UnfollowUser, &FollowersData::FollowedUser));
}

Task<> FollowersService::BlockUser(UID uid) {
    co_await Change(uid, &FollowersData::Block, &FollowersAPI::BlockUser, &FollowersData::Unblock);
}

Task<> FollowersService::UnblockUser(UID uid) {
    co_await Change(uid, &FollowersData::Unblock, &FollowersAPI::UnblockUser, &FollowersData::Block);
}

Task<UsersPublicProfileList> FollowersService::LoadProfiles(std::vector<UID> players) {
    co_return players.empty() ? UsersPublicProfileList() : co_await Api().LoadFollowersProfiles(players);
}

Task<bool> Follow(const UID& player) {
    return Services::GetI<IFollowersService>()->FollowUser(player);
}

Task<bool> Unfollow(const UID& player) {
    return Services::GetI<IFollowersService>()->UnfollowUser(player);
}

} // namespace game
