/*
 * Runs the game's services against a real server, through a client that the fixture signs in. Most
 * tests change something through one service and read it back through another, or straight from
 * the server's database, so that a value kept only locally would show. Purchases go through Buy,
 * and Me names whoever the current token belongs to. Several tests end by breaking the connection
 * or the token on purpose, and their order of steps matters for that reason.
 */
#include "engine/base/json/content.h"
#include "game/api/events/reward_service.h"
#include "game/api/prices/game_data_service.h"
#include "game/api/prices/price_service.h"
#include "game/api/session/auth_apple_provider_service.h"
#include "game/api/session/auth_provider_google_service_new.h"
#include "game/api/session/auth_service.h"
#include "game/api/session/jwt_payload.h"
#include "game/api/status/played_time_tracker_service.h"
#include "game/api/status/server_health_check_service.h"
#include "game/api/storage/typed_storage_service.h"
#include "game/api/vehicles/icons_service.h"
#include "game/api/vehicles/vehicle_service.h"
#include "game/api/wallet/currency_service.h"
#include "game/api/wallet/redeem_code_service.h"
#include "game/events/achievements/achievements_service.h"
#include "game/tuning/shop/tuning_shop_products.h"
#include "server/store/database.h"
#include "support/api_test.h"
#include "support/content.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing_support::LogWatch;

class CoreServices : public testing_support::ApiTest {
protected:
    // Pays the dealer what the price service quotes and returns the VIN, which a new GUID makes
    // unique even for two cars of one model. The default build is made anew for each call, so cars
    // never share one. A refused purchase fails the test but still returns a VIN.
    VIN Buy(const std::string& carID, std::shared_ptr<CarTuningData> build = std::make_shared<CarTuningData>()) {
        const VehicleData car{{{.carID = carID, .vin = carID + "_" + NewGuid(), .tuning = std::move(build)}}};
        const int price = Await(Service<PriceService>().GetVehiclePrice(carID))->money;
        const auto payment = WalletTransactionBuilder()
                                 .FromMe()
                                 .To(WalletRef::Game_Shop_Autodealer())
                                 .Pay({{"MONEY", price}})
                                 .AsPayment()
                                 .Build();
        EXPECT_TRUE(Await(Service<VehicleService>().BuyVehicle(payment, car)));
        return car.vin;
    }

    // Read from the token at each call, so the answer changes after SignInAs; keep the id
    // beforehand if the earlier player is still needed.
    UID Me() const { return GetJWTPayload(*client).uid; }
};

TEST_F(CoreServices, AStoredSessionGoesOnlyToItsOwnServerAndTheDeviceKeepsItsAccount) {
    const auto auth = Services::Register(std::make_shared<AuthService>("home"));
    // The login reports through a callback, so two frames are run before the token is read.
    const auto signIn = [&] {
        Service<AuthProviderDeviceIDService>().Login(Bind(auth.get(), &AuthService::SaveSessionToken), {});
        RunFrames(2);
        return Me();
    };
    const UID player = signIn();
    client->bearerToken.reset();
    // Expects both halves to be false: a service of another name neither signs in with the session
    // saved for "home" nor leaves a token on the client.
    EXPECT_FALSE(Await(std::make_shared<AuthService>("elsewhere")->AutoLogin()) || client->bearerToken);
    EXPECT_TRUE(Await(auth->AutoLogin()));
    // The saved session's text must not turn up in the log.
    EXPECT_EQ(LogWatch::Current().Count(auth->GetSavedSession()), 0);

    auth->SaveSessionToken("forged");
    EXPECT_FALSE(Await(auth->AutoLogin()));
    EXPECT_THAT(reports, ElementsAre("unauthorized"));

    // With the settings wiped no session is left to reuse, so getting the same player back shows
    // that the server knows the account by the device.
    StoredSettings::Get().DeleteAll();
    EXPECT_EQ(signIn(), player);
}

TEST_F(CoreServices, OtherSignInsFailCleanlyWhetherUnsupportedOrRefused) {
    // Claims support and hands over a token that the server will not accept, so the failure comes
    // from the server's answer and not from the provider.
    struct Vouching : UnsupportedIdentityProvider, Object {
        bool IsSupported() const override { return true; }
        Task<Answer> SignIn(bool) override { co_return Answer{.userId = "user", .token = "token"}; }
    };
    int failures = 0;
    const auto succeed = [] { ADD_FAILURE(); };
    const auto fail = [&] { ++failures; };
    // The inner braces around the second pointer keep it out of type deduction, so the list takes
    // its type from the first element and the Vouching pointer converts to it. Two providers
    // through two services make the four failures counted below.
    for (const auto& provider : {std::make_shared<UnsupportedIdentityProvider>(), {std::make_shared<Vouching>()}}) {
        Services::Register(std::make_shared<AuthAppleProviderService>(provider))->LoginOrQuickLogin(succeed, fail);
        Services::Register(std::make_shared<AuthProviderGoogleServiceNew>(AuthProviderGoogleSettings{provider}))
            ->Login(succeed, fail);
        RunFrames(2);
    }
    EXPECT_EQ(failures, 4);
    EXPECT_LOGGED_ERROR("Platform not supported");
    EXPECT_EQ(LogWatch::Current().Count("Login failed didnt get"), 2);
}

TEST_F(CoreServices, ABuildWithEveryFieldSetSurvivesTheServer) {
    const auto json = ReadJsonFile<Json>("tests/game/api/full_build.json");
    // The dealer sells the stock car whatever build comes with the purchase, so this one is put in place as stored.
    const VIN vin = Buy("Burro", FromJson<std::shared_ptr<CarTuningData>>(json)->Clone());
    // Shows that the build sent with the purchase was not kept, so the equality further down can
    // only come from the row written in between.
    EXPECT_NE(ToJson(Await(Service<VehicleService>().GetMyVehicle(vin))->tuning), json);
    // A second connection to the database file of the running server, closed again at the end of
    // the statement. The read that follows must ask the server anew to see the change.
    server::Database(folder.path / "server" / "server.db")
        .Run("UPDATE vehicles SET tuning = ? WHERE vin = ?", json, vin.ToString());
    EXPECT_EQ(ToJson(Await(Service<VehicleService>().GetMyVehicle(vin))->tuning), json);

    const Json fresh = ToJson(CarTuningData());
    EXPECT_FALSE(fresh.Find("paintParams") || fresh.Find("cutOperations"));
}

TEST_F(CoreServices, CarsAreBoughtRenamedLikedAndSold) {
    VehicleService& cars = Service<VehicleService>();
    // The service updates this same wallet at the later Get, which is why the starting gold is
    // copied into a number first.
    const auto wallet = Await(Service<CurrencyService>().Get());
    const int startingGold = wallet->Gold();
    EXPECT_EQ(Await(Service<RedeemCodeService>().CheckCode("LOWANDSLOW"))->status, RedeemCodeStatus::NEW);
    EXPECT_FALSE(Await(Service<RedeemCodeService>().CheckCode("NOSUCHCODE")));
    EXPECT_EQ(Await(Service<GameDataService>().GetPriceListOf(price_lists::autodealer))->Count(),
              static_cast<int>(testing_support::ShippedCars().size()));
    EXPECT_GT(Await(Service<PriceService>().GetClubCreationPrice())->gold, 0);
    const VIN kept = Buy("Burro");
    const VIN sold = Buy("Regent");

    // The sale is tried only if the renaming succeeded. It leaves one car, so the list's first
    // entry below is the renamed one.
    EXPECT_TRUE(Await(cars.ChangeVehicleName(kept, "Mule")) && Await(cars.SellVehicle(sold)));
    EXPECT_EQ(Await(cars.GetMyVehicleList()).Vehicles().at(0)->Name(), "Mule");
    Await(Service<CurrencyService>().Get());
    // Cars are paid for in MONEY, so the sale of the Regent is the only thing here that moves the
    // gold.
    EXPECT_EQ(wallet->Gold(), startingGold + Await(Service<PriceService>().GetVehicleSellPrice("Regent")));

    // Kept before the second player signs in, because Me would then name that one.
    const UID owner = Me();
    SignInAs("second");
    EXPECT_THAT(Await(LoadVehicleList(owner)).ToVinList(), ElementsAre(kept));
    EXPECT_TRUE(Await(cars.LikeVehicle(kept)));
    EXPECT_TRUE(Await(cars.GetOtherVehicle(kept))->IsLikedBy(Me()));
    EXPECT_EQ(Await(cars.GetLastLikedVehicles())->at(0).uid, owner);
    EXPECT_FALSE(Await(cars.GetMyVehicle(kept)));
    // The refusals above, such as the unknown code and another player's car, are ordinary answers
    // and raise no report.
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(CoreServices, IconsAreCachedButAHostileVinTouchesNoFile) {
    IconsService& icons = Service<IconsService>();
    const VIN vin = Buy("Burro");
    EXPECT_FALSE(Await(LoadIcon(vin)));
    Await(icons.UploadIcon(vin, Image({8, 8}, colors::white)));
    EXPECT_EQ(Await(LoadIcon(vin))->Size(), IVec2(8, 8));
    RunFrames();
    // Done without being awaited, so the icon came from the cache and not from a new request.
    EXPECT_TRUE(LoadIcon(vin).IsDone());
    // The date is the oldest that a cached copy may have; one set an hour ahead turns away the
    // copy just stored.
    EXPECT_FALSE(icons.TryLoad(vin, DateTime::UtcNow() + std::chrono::hours(1)));

    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside the last name, where a plain C string would end. The
    // empty name and the dot would resolve to the cache folder itself, hence the check at the end
    // that it is still a folder.
    for (const std::string hostile : {""s, "."s, ".."s, "../../../escaped"s, "cache\0"s}) {
        icons.SaveIconPersistant(VIN(hostile), {1});
        EXPECT_FALSE(icons.TryLoad(VIN(hostile), {})) << hostile;
    }
    // Gives any write still waiting the frames to happen before the disk is looked at.
    RunFrames();
    EXPECT_FALSE(exists(folder.path / "escaped") || icons.TryLoad("../icons/" + vin.ToString(), {}));
    EXPECT_TRUE(is_directory(IconsService::PathToCacheFolder()));
}

TEST_F(CoreServices, EventSessionsEndOnce) {
    GameEventService& events = Service<GameEventService>();
    const GameEventWrapper ride = Await(events.StartGame(GameplayEventType::FREE_RIDE));
    EXPECT_TRUE(Await(events.StopGameAndSendResult(ride.ID(), ride.Type(), {})));
    // The session was stopped a line earlier, so its id no longer names anything to abort.
    EXPECT_FALSE(Await(events.AbortGame(ride.ID())));
    EXPECT_TRUE(Await(events.AbortGame(Await(events.StartGame(GameplayEventType::HOPPING)).ID())));
    EXPECT_TRUE(Await(Service<RewardService>().CheckGifts())->empty());
}

struct Favourites {
    std::vector<std::string> tradeIds;

    void Describe(Fields& fields) { fields("tradeIds", tradeIds); }
};

struct FavouritesService : typed::StorageService<Favourites> {
    FavouritesService() : StorageService(Services::Get<StorageServiceWithShop>()) {}

    // The object that LoadOrCreateNew begins with when the player has none stored: an empty record
    // that only its owner may read or write.
    UserStorageObject<Favourites> InitStorage() const override {
        return {{.type = "TradeFavoritesSaver",
                 .read = StoragePermission::OwnerOnly,
                 .write = StoragePermission::OwnerOnly},
                std::make_shared<Favourites>()};
    }
};

TEST_F(CoreServices, StorageKeepsEditsAndTellsAFailedSave) {
    using Stored = UserStorageObject<Favourites>;
    FavouritesService& favourites = Service<FavouritesService>();
    StorageService& storage = Service<StorageService>();
    // The pointer leads to the value that the service itself holds, so the edit is part of what
    // Save sends, with no call to hand it back.
    Await(favourites.LoadOrCreateNew())->tradeIds.push_back("lot");
    EXPECT_TRUE(Await(favourites.Save()).success);

    // Read through the untyped service, so the value comes from the server and not from what
    // favourites holds.
    const auto stored = Await(storage.GetUserStorageObject<Stored>("TradeFavoritesSaver", Me()));
    EXPECT_THAT(stored->value->tradeIds, ElementsAre("lot"));
    EXPECT_EQ(Await(storage.ListUserStorageObject())->list.size(), 1u);
    EXPECT_TRUE(Await(storage.SaveUserStorageObject(*stored)) && Await(storage.DeleteStorageObject(*stored)));
    EXPECT_TRUE(Await(storage.ListUserStorageObject(Me()))->list.empty());

    EXPECT_TRUE(Await(Service<ServerHealthCheckService>().IsAvailable()));
    server.reset();
    // Both sides must be false. Without a server the health check answers no, and the save returns
    // an unsuccessful result instead of throwing.
    EXPECT_FALSE(Await(Service<ServerHealthCheckService>().IsAvailable()) || Await(favourites.Save()).success);
    EXPECT_LOGGED_ERROR("Server error: ");
}

TEST_F(CoreServices, AnAchievementIsAnnouncedUntilTheServerKnowsItAndNeverWithoutAnAnswer) {
    const auto stats = Services::Register(std::make_shared<StatsService>(DB::Get<StatsStaticDataProvider>()));
    const auto achievements = Services::Register(std::make_shared<AchievementsService>(
        stats, AchievementFactory{DB::Get<AchievementsDatabase>(), {}, DB::Get<AchRequirementsDatabase>()}));
    AchievementsUnlockedHolder& announced = *achievements->achievementsUnlockedHolder;
    const VIN vin = Buy("Burro");
    EXPECT_FALSE(Await(stats->GetVehicleStats(vin))->statsView.empty());

    std::vector<AchievementID> heard;
    // Runs while the check is still going on, before the achievement reaches the holder that the
    // banner reads; the expectation inside pins that order.
    achievements->OnUnlockAchievementCallback = [&](const Achievement& reached) {
        heard.push_back(reached.id);
        EXPECT_FALSE(announced.HasUnlockedAchievement()) << "the service hears before the banner";
    };
    Await(achievements->CheckAchievementsStatus());
    EXPECT_THAT(heard, ElementsAre(AchievementID::VehicleFirstPurchased));
    EXPECT_LOGGED("On Achievements VehicleFirstPurchased unlocked");
    EXPECT_THAT(announced.GetUnlockedAchievements(),
                ElementsAre(testing::Field(&Achievement::id, AchievementID::VehicleFirstPurchased)));
    RunFrames();
    EXPECT_TRUE(Await(achievements->UnlockAchievement(std::string("BackToRoots"))));
    EXPECT_TRUE(Await(achievements->GetAchievements())->Get("VehicleFirstPurchased")->IsUnlocked());

    // Ten wins are written into the local statistics only, and the token is then spoilt, so the
    // check has something new to look at but gets no answer. Nothing may be announced, and the
    // holder must have let go of the earlier achievement too.
    stats->PlayerStats()->statistics[Stats::ID::VehicleEventsWin] = 10;
    client->bearerToken = "forged";
    Await(achievements->CheckAchievementsStatus());
    EXPECT_FALSE(announced.HasUnlockedAchievement());
    // The one purchase still counts, so a refused request does not wipe the statistics.
    EXPECT_EQ(Await(stats->GetPlayerStats())->GetOrZero(Stats::ID::PlayerBuyedVehicles), 1);
}

TEST_F(CoreServices, EachStretchOfFocusIsCountedOnce) {
    // Both are static so that the clock's lambda can use them without a capture. The start is
    // taken before the clock is replaced, and the tracker is first asked for at minute 0.
    static std::atomic<int> minute;
    static const DateTime start = DateTime::UtcNow();
    DateTime::SetClock([] { return start + std::chrono::minutes(minute); });
    PlayedTimeTrackerService& tracker = Service<PlayedTimeTrackerService>();
    minute = 2;
    EXPECT_EQ(tracker.GetGeneralPlayedMinutes(), 2);
    minute = 3;
    application.onFocusChanged.Raise(false);
    // Focus was lost at minute 3, so the 57 minutes up to quitting add nothing, and quitting does
    // not add the first three again: 3 is stored.
    minute = 60;
    application.onQuitting.Raise();
    EXPECT_EQ(StoredSettings::Get().GetFloat("ALL_SESSIONS_PLAYED_MINUTES"), 3);
    // The clock is shared by the whole process, so it is put back for the tests that follow.
    DateTime::SetClock(nullptr);
}

TEST(TuningProducts, CarryTheServersPrices) {
    const TuningProductPrice rims = TuningShopProducts::Load().GetTuningProduct(TuningDetailStates::RIMS);
    EXPECT_GT(rims.moneyCost, 0);
    EXPECT_EQ(rims.ToTuningCartProduct().productID, "RIMS");
    // Unpriced, a line says nothing of any currency.
    EXPECT_EQ(ToJson(rims.ToTuningCartProduct()).At("price"), Json(Json::Members{}));
}

} // namespace
} // namespace game
