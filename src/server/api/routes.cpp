/*
 * Holds the table that ties each method and path to its handler, and the lookup in it. Get and
 * Post deduce the request and reply types from the handler's signature, and so settle how the body
 * is parsed and what a refusal looks like; the calls chained after them set the size limit and the
 * kind of transaction. Api looks a route up once to admit the head and again to handle the
 * request, and both times gets the same entry.
 */
#include "server/accounts/accounts.h"
#include "server/api/route.h"
#include "server/backend/backend_sessions.h"
#include "server/catalogue/game_data.h"
#include "server/clubs/invitations.h"
#include "server/events/event_sessions.h"
#include "server/followers/followers.h"
#include "server/notifications/notifications.h"
#include "server/profiles/nicknames.h"
#include "server/profiles/profiles.h"
#include "server/progress/achievements.h"
#include "server/progress/stats.h"
#include "server/reports/reports.h"
#include "server/rims/rims.h"
#include "server/storage/containers.h"
#include "server/storage/storage.h"
#include "server/trade/market.h"
#include "server/trade/offers.h"
#include "server/vehicles/dealer.h"
#include "server/vehicles/icons.h"
#include "server/vehicles/likes.h"
#include "server/vehicles/tuning.h"
#include "server/wallet/ledger.h"
#include "server/wallet/rewards.h"

namespace server {
namespace {

// 4,194,304 bytes. Size is not the only bound: Api also turns away a body with more than
// mostValues values, however few bytes it takes.
constexpr size_t carBody = 4 << 20;     // a build may carry thousands of decals
// 2,621,440 bytes. Base 64 spends four characters on three bytes, so the picture itself can have
// at most 1,966,080 bytes, less what the JSON around it takes.
constexpr size_t pictureBody = 5 << 19; // an icon, in base 64
// 1,048,576 bytes, four times the default storageObjectBytes of 262,144. The room to spare is for
// the other fields and for escapes and spaces in the body. If that limit is ever raised close to
// this size, this has to grow with it, or Admit's bound will stop objects that the limit allows.
constexpr size_t storedBody = 1 << 20;  // anything more is refused by the limit of what a player stores
// 131,072 bytes, twice usualBody. The routes profiles/load/many and getprofiles take it as well,
// so a change made for the sake of reports changes them too.
constexpr size_t reportBody = 128 << 10;

// Without Taking, a route for Anyone accepts 1,024 bytes and one for a Player 65,536. Get says
// only that the handler takes no request, not that it leaves the data alone: DeleteAccount runs an
// UPDATE, so its route must stay without OnlyReading, on whose connection a write fails. Before
// adding OnlyReading or HeavyReading, check what the handler calls as well. Handlers that return
// nothing, such as ValidateToken, answer true. The table is filled while the program starts, so
// initializers of statics in other source files must not look routes up.
const Route routes[] = {
    Get("health", Health, Access::Anyone).OnlyReading(),
    Post("login/with/deviceid", SignInWithDevice, Access::Anyone),
    Post("login/with/apple", SignInWithProvider, Access::Anyone),
    Post("login/with/google", SignInWithProvider, Access::Anyone),
    Get("ValidateToken", ValidateToken),
    Get("account/my/delete", DeleteAccount),
    Post("backend/signin/custom", SignInToBackend),
    Post("backend/session/refresh", RefreshBackendSession, Access::Anyone),

    Post("game/data", GetGameData),
    Post("game/price", GetPrice),
    Get("currency/my", GetMyWallet).OnlyReading(),
    Get("reward/gifts", ListGifts),
    Post("reward/level/gift", GiveLevelGift),
    Post("redeemcode/activate", ActivateRedeemCode),

    Post("game/event/start", StartEvent),
    Post("game/event/stop", StopEvent),
    Post("game/event/abort", AbortEvent),
    Post("game/event/reward", RewardEvent),

    Get("vehicles/list/my", GetMyGarage).OnlyReading(),
    Post("vehicles/list", GetGarage).HeavyReading(),
    Post("vehicles/vehicle/my", GetMyVehicle),
    Post("vehicles/preview", GetVehicle),
    Post("vehicles/my/rename", RenameVehicle),
    Post("vehicles/buy", BuyVehicle).Taking(carBody),
    Post("vehicles/sell", SellVehicle),
    Post("vehicles/tuning/buy", BuyTuning),
    Post("shop/cart/calculate", PriceTuningCart),
    Post("shop/cart/calculate/general", PriceGeneralCart),
    Post("vehicles/like", ToggleLike),
    Get("vehicles/last/liked", ListLastLiked),
    Post("vehicles/icon/get", GetIcon),
    Post("vehicles/icon/save", SaveIcon).Taking(pictureBody),

    Post("trade/get", SearchLots).HeavyReading(),
    Get("trade/lots/pending/my", GetMyPendingLots).HeavyReading(),
    Post("trade/offers/my", GetLotsIBidOn).HeavyReading(),
    Post("trade/lots", GetLots).HeavyReading(),
    Post("trade/lot", GetLot).OnlyReading(),
    Post("trade/lot/vehicle", GetLotOfVehicle).OnlyReading(),
    Post("trade/open", OpenLot),
    Post("trade/offer/new", Bid),
    Post("trade/lot/buy/now", BuyNow),
    Post("trade/lot/cancel", CancelLot),
    Post("trade/lot/close", CloseLot),
    Post("trade/lot/take/vehicle", TakeVehicle),
    Post("trade/lot/take/gold", TakeGold),
    Post("trade/offer/return", ReturnMyOffer),
    Post("trade/offer/return/all", ReturnMyOffers),
    Post("SendOffer", SendOffer).Taking(carBody),
    Post("CancelOffer", CancelOffer),
    Post("DeleteOffer", DeleteOffer),
    Post("SellCar", SellCar),
    Post("GetBoughtCar", GetBoughtCar),
    Get("GetMyOffers", GetMyOffers).OnlyReading(),
    Post("GetCarPreviewFromOffers", GetCarPreviewFromOffers).OnlyReading(),
    Post("GetCarPreviewFromSent", GetCarPreviewFromSent).OnlyReading(),
    Post("GetCarPreviewFromSold", GetCarPreviewFromSold).OnlyReading(),

    Post("player/storage/get/my", GetMyObject),
    Post("player/storage/create/my", CreateMyObject).Taking(storedBody),
    Post("player/storage/save/my", SaveMyObject).Taking(storedBody),
    Post("player/storage/buy/and/save", BuyAndSaveMyObject).Taking(storedBody),
    Get("player/storage/list", ListMyObjects),
    Post("player/storage/get/others", GetObject),
    Post("player/storage/save", SaveObject).Taking(storedBody),
    Post("player/storage/delete", DeleteObject),
    Post("player/storage/list", ListObjects),

    Post("data/container/accgroups/save", SaveAccessoryGroup).Taking(storedBody),
    Post("data/container/accgroups/get", GetAccessoryGroup).OnlyReading(),
    Post("data/container/accgroups/list", ListAccessoryGroups).HeavyReading(),
    Post("data/container/accgroups/delete", DeleteAccessoryGroup).Taking(storedBody),
    Post("data/container/accgroups/count-installation", CountAccessoryGroupInstallation),

    Post("player/stats", GetPlayerStats),
    Post("player/stats/vehicles", GetVehicleStats),
    Post("player/achievements", GetMyAchievements),
    Post("player/achievement/unlock", UnlockAchievement),
    Post("player/achievements/unlock", UnlockAchievement),

    Get("profile/my", GetMyProfile),
    Post("profile/other", GetProfile),
    Post("profiles/load/many", GetProfiles).Taking(reportBody),
    Post("getprofiles", GetProfileList).Taking(reportBody),
    Post("profile/search/nick", SearchProfiles),
    Post("profile/avatar/change", ChangeAvatar),
    Post("profile/nickname/available", IsNicknameAvailable),
    Post("profile/nickname/change", ChangeNickname),
    Get("profile/nickname/change-available", GetNicknameCoolDown),
    Post("player/rich-presence", SetPresence),
    Get("player/heartbeat", Heartbeat),
    Get("players/online", ListOnlinePlayers),

    Get("followers/load/my", GetMyFollowers),
    Post("followers/load", QueryFollowers),
    Post("followers/v2/load", GetFollowers),
    Post("followers/follow", Follow),
    Post("followers/unfollow", Unfollow),
    Post("followers/block", Block),
    Post("followers/unblock", Unblock),

    Post("club/search", SearchClubs),
    Post("club/data", GetClub),
    Post("club/name/available", IsClubNameAvailable),
    Post("club/create", CreateClub),
    Get("club/my/roles", GetMyClubRole),
    Get("club/my/leave", LeaveClub),
    Get("club/my/delete", DeleteClub),
    Post("club/my/new/random/owner", PassClubToRandomMember),
    Post("club/my/new/description", DescribeClub),
    Post("club/my/member/kick", KickMember),
    Post("club/my/member/set/role", SetMemberRole),
    Get("club/requests/my", ListInvitesToMe),
    Post("club/request/accept", AcceptInvite),
    Post("club/request/reject", RejectInvite),
    Post("club/request/join", AskToJoin),
    Get("club/my/request/all", ListInvitesOfMyClub),
    Post("club/my/invite/player", InvitePlayer),
    Post("club/my/request/delete", WithdrawInvite),

    Post("rims/find", FindRims),
    Post("rims/publish", PublishRim),
    Post("rims/up/rating", UpRimRating),

    Get("notifies/user", GetMyNotifications),
    Post("feedback/report", ReportFeedback).Taking(reportBody),
    Post("benchmark/report", ReportBenchmark).Taking(reportBody),
};

} // namespace

// A view of the table itself, not a copy; it stays valid until the program ends.
std::span<const Route> Routes() {
    return routes;
}

// Path and method must both match exactly, so a POST to health finds nothing, just like an unknown
// path, and Api answers 404 to either. The search goes through the table in order: if two entries
// shared a path and a method, the first would win and the second never run.
const Route* FindRoute(std::string_view method, std::string_view path) {
    const auto found =
        std::ranges::find_if(routes, [&](const Route& route) { return route.path == path && route.method == method; });
    // The pointer leads into the static table, which is why Api may keep it in work that runs
    // later on another thread.
    return found == std::end(routes) ? nullptr : found;
}

} // namespace server
