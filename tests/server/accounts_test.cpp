#include "server/api/route.h"
#include "server/server_test.h"
#include "support/log_watch.h"

namespace testing_support {
namespace {

using Accounts = ServerTest;

TEST_F(Accounts, ADeviceFindsItsAccountAgainAndLeavesNoTrace) {
    const auto reply = bob.Send("POST", "login/with/deviceid", R"("device-of-ann")");
    EXPECT_EQ(Json::Parse(reply.body), Json(reply.newToken));
    bob.token = reply.newToken;
    EXPECT_EQ(bob.Get("profile/my").At("UID"), Json(ann.id));
    EXPECT_EQ(ann.Get("currency/my"), R"({"wallets":{"Money":1000,"Gold":1000,"XP":0,"R":0,"LVL":1}})"_json);

    std::string claims = engine::Split(ann.token, '.')[1];
    claims.append((4 - claims.size() % 4) % 4, '=');
    EXPECT_EQ(Json::Parse(engine::AsText(engine::FromBase64(claims).value())).At("UID"), Json(ann.id));

    for (const auto& file : std::filesystem::directory_iterator(settings.dataFolder))
        EXPECT_EQ(engine::ReadTextFile(file).find("device-of-ann"), std::string::npos) << file;
    EXPECT_EQ(LogWatch::Current().Count("device-of-ann") + LogWatch::Current().Count(ann.token), 0);

    EXPECT_TRUE(ann.Post("login/with/deviceid", "").IsNull());
    EXPECT_TRUE(ann.Post("login/with/apple", "token").IsNull());
    EXPECT_TRUE(ann.Post("login/with/google", "token").IsNull());
}

TEST_F(Accounts, OnlySigningInAndHealthWorkWithoutAGoodToken) {
    const auto mine = engine::Split(ann.token, '.');
    const auto theirs = engine::Split(bob.token, '.');
    const std::string algorithmNone = "eyJhbGciOiJub25lIn0";
    for (const std::string& token :
         {std::string(), mine[0] + '.' + theirs[1] + '.' + mine[2], algorithmNone + '.' + theirs[1] + '.'}) {
        ann.token = token;
        for (const server::Route& route : server::Routes()) {
            const bool isOpen = route.path == "health" || route.path.starts_with("login/");
            EXPECT_EQ(ann.Send(route.method, route.path, "null").status, isOpen ? 200 : 401) << route.path;
        }
    }
    EXPECT_TRUE(ann.Get("health").IsObject());
}

TEST_F(Accounts, ATokenExpiresUnlessRenewed) {
    Pass(std::chrono::days(29));
    const std::string renewed = ann.Send("GET", "ValidateToken").newToken;
    EXPECT_TRUE(ann.Does("ValidateToken"));
    Pass(std::chrono::days(2));
    EXPECT_EQ(ann.Send("GET", "ValidateToken").status, 401);
    ann.token = renewed;
    EXPECT_TRUE(ann.Does("ValidateToken"));
}

TEST_F(Accounts, DeletingEndsTheSessionsButKeepsTheProfile) {
    ASSERT_TRUE(ann.Does("club/create", "Hoppers"));
    ASSERT_TRUE(bob.Does("followers/follow", ann.id));
    EXPECT_TRUE(ann.Does("account/my/delete"));

    EXPECT_EQ(ann.Send("GET", "currency/my").status, 401);
    EXPECT_EQ(bob.Post("profile/other", ann.id).At("IsDeleted"), Json(true));
    EXPECT_TRUE(bob.Post("club/data", "Hoppers").IsNull());
    EXPECT_TRUE(bob.Does("followers/unfollow", ann.id));
    EXPECT_FALSE(bob.Does("followers/follow", ann.id));
    EXPECT_NE(Player(server.Url(), "device-of-ann").id, ann.id);
}

} // namespace
} // namespace testing_support
