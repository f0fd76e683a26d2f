/*
 * Creates services and puts them in the `Services` registry, handing the shared pointers of
 * earlier ones to the constructors of later ones. The order of the statements therefore follows
 * the dependencies, and a service can only move down past code that does not use it. The static
 * databases and the server configuration are looked up in `DB` and `Container` during the call, so
 * both have to be filled beforehand.
 */
#include "game/app/startup/register_services.h"

#include "game/api/session/auth_provider_google_service_new.h"
#include "game/api/session/auth_service.h"
#include "game/api/status/played_time_tracker_service.h"
#include "game/core/config/server_config_provider.h"
#include "game/core/registry/db.h"
#include "game/core/registry/registries.h"
#include "game/events/achievements/achievements_service.h"
#include "game/garage/decor/garage_customize_service.h"
#include "game/multiplayer/chat/chat_service.h"
#include "game/multiplayer/leaderboards/leaderboard_service.h"
#include "game/multiplayer/party/party_service.h"
#include "game/social/followers/followers_service.h"
#include "game/social/profiles/owner_social_profile_service.h"
#include "game/world/feedback/feedback_service.h"

namespace game {
namespace {

constexpr int experiencePerLevel = 1000;

// Returns the registered pointer, so that one expression both registers a service and gives it to
// the next constructor.
template <class T, class... Args>
std::shared_ptr<T> Add(Args&&... args) {
    return Services::Register(std::make_shared<T>(std::forward<Args>(args)...));
}

} // namespace

void RegisterServices(const std::string& serverName) {
    const auto playedTime = Add<PlayedTimeTrackerService>();
    Add<AuthService>(serverName);
    Add<AuthProviderGoogleServiceNew>(AuthProviderGoogleSettings());

    const auto social = Add<SocialService>(std::make_shared<LinearLevelCalculator>(experiencePerLevel));
    Add<OwnerSocialProfileService>(social);
    Services::RegisterService<IFollowersService>(std::make_shared<FollowersService>());
    Services::RegisterService<IFollowersOtherService>(std::make_shared<FollowersOtherService>());

    const auto stats = Add<StatsService>(DB::Get<StatsStaticDataProvider>());
    Add<AchievementsService>(
        stats, AchievementFactory{DB::Get<AchievementsDatabase>(), {}, DB::Get<AchRequirementsDatabase>()});

    const auto feedback = Add<FeedbackService>();
    const auto feedbackTime = Add<FeedbackTimeService>(playedTime);
    // Whoever asks for `IFeedbackService` gets the proxy, which is built from the two services
    // above and so has to follow them.
    Services::RegisterService<IFeedbackService>(std::make_shared<FeedbackProxy>(feedback, feedbackTime));

    // The connection comes first because chat, leaderboards and parties take it as an argument;
    // each is then handed back to it through `RegisterBackendService`.
    const auto backend = Add<BackendConnectionService>(Container::Get<ServerConfigProvider>()->GetBackendHashKey());
    backend->RegisterBackendService(Add<ChatService>(backend));
    backend->RegisterBackendService(Add<LeaderboardService>(backend, social));
    backend->RegisterBackendService(Add<PartyService>(backend));

    // One storage instance is shared by both garage services below.
    const auto storage = Add<StorageServiceWithShop>();
    Add<OthersGarageViewService>(storage);
    Add<GarageCustomizeService>(storage);
}

} // namespace game
