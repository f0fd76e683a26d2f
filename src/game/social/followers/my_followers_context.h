#pragma once

#include "game/social/followers/followers_service.h"

namespace game {

/// The player's own followers, where screens can track them.
class MyFollowersContext final : public BaseDataContext {
public:
    std::shared_ptr<FollowersData> Data() const { return service->Data(); }

    Task<> ForceLoadData() {
        co_await service->LoadMy();
        Guarded([this] { OnChange(*this); });
    }

private:
    std::shared_ptr<IFollowersService> service = Services::GetI<IFollowersService>();
};

} // namespace game
