/*
 * Drives a test server through two signed-in players, ann and bob, to check signing in, tokens and
 * deleting an account. Requests carry the player's token field, so a test changes who is asking by
 * assigning to it. Pass moves the server's time forward, which lets expiry be tested without
 * waiting.
 */
#include "engine/base/crypto.h"
#include "server/api/route.h"
#include "server/server_test.h"
#include "support/log_watch.h"

namespace testing_support {
namespace {

using Accounts = ServerTest;

TEST_F(Accounts, ADeviceFindsItsAccountAgainAndLeavesNoTrace) {
    // Bob signs in with ann's device, and from the assignment below his requests are answered as
    // hers.
    const auto reply = bob.Send("POST", "login/with/deviceid", R"("device-of-ann")");
    EXPECT_EQ(Json::Parse(reply.body), Json(reply.newToken));
    bob.token = reply.newToken;
    EXPECT_EQ(bob.Get("profile/my").At("UID"), Json(ann.id));
    EXPECT_EQ(ann.Get("currency/my"), R"({"wallets":{"Money":1000,"Gold":1000,"XP":0,"R":0,"LVL":1}})"_json);

    // The claims are the middle of the token's three parts, and they come without padding. The
    // outer modulo keeps a length that already divides by 4 from gaining four more signs: 42
    // characters get two, 44 get none.
    std::string claims = engine::Split(ann.token, '.')[1];
    claims.append((4 - claims.size() % 4) % 4, '=');
    EXPECT_EQ(Json::Parse(engine::AsText(engine::FromBase64(claims).value())).At("UID"), Json(ann.id));

    // The device id must not appear as plain text in the data folder's files, nor may it or the
    // token appear in the log.
    for (const auto& file : std::filesystem::directory_iterator(settings.dataFolder))
        EXPECT_EQ(engine::ReadTextFile(file).find("device-of-ann"), std::string::npos) << file;
    EXPECT_EQ(LogWatch::Current().Count("device-of-ann") + LogWatch::Current().Count(ann.token), 0);

    EXPECT_TRUE(ann.Post("login/with/deviceid", "").IsNull());
    EXPECT_TRUE(ann.Post("login/with/apple", "token").IsNull());
    EXPECT_TRUE(ann.Post("login/with/google", "token").IsNull());
}

// Tokens use the URL form of base64: two characters are swapped and the padding is dropped.
std::string ToBase64Url(engine::ByteView bytes) {
    std::string text = engine::ToBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

/// What only a leaked key could sign.
std::string SignedToken(const engine::Path& keyFile, const std::string& header, const std::string& claims) {
    // The signature covers header and claims joined by the dot, so the same text has to be hashed
    // and sent.
    const std::string signedPart = header + '.' + claims;
    return signedPart + '.' + ToBase64Url(engine::HmacSha256(engine::ReadFile(keyFile), engine::AsBytes(signedPart)));
}

TEST_F(Accounts, OnlySigningInAndHealthWorkWithoutAGoodToken) {
    // Both tokens are split up front, because the loop overwrites ann's.
    const auto mine = engine::Split(ann.token, '.');
    const auto theirs = engine::Split(bob.token, '.');
    const std::string algorithmNone = "eyJhbGciOiJub25lIn0";
    const auto signedClaims = [&](const std::string& claims) {
        return SignedToken(settings.dataFolder / "token.key", mine[0], claims);
    };
    // In turn: no token, bob's claims under ann's signature, a header without algorithm and
    // signature, and three with a valid signature whose claims are not base64, are cut-off JSON,
    // or hold a plain number as UID.
    for (const std::string& token :
         {std::string(), mine[0] + '.' + theirs[1] + '.' + mine[2], algorithmNone + '.' + theirs[1] + '.',
          signedClaims("not*base64"), signedClaims(ToBase64Url(engine::AsBytes("{\"UID\":"))),
          signedClaims(ToBase64Url(engine::AsBytes(R"({"UID":7,"exp":99999999999})")))}) {
        ann.token = token;
        // Going through the server's own route table means that a new route is expected to answer
        // 401 until it is listed as an exception here.
        for (const server::Route& route : server::Routes()) {
            // A backend refresh brings its own credential in the body, which "null" is not.
            const bool isOpen = route.path == "health" || route.path.starts_with("login/");
            const bool isRefresh = route.path == "backend/session/refresh";
            EXPECT_EQ(ann.Send(route.method, route.path, "null").status, isOpen      ? 200
                                                                         : isRefresh ? 400
                                                                                     : 401)
                << route.path;
        }
    }
    EXPECT_TRUE(ann.Get("health").IsObject());
}

TEST_F(Accounts, ATokenExpiresUnlessRenewed) {
    Pass(std::chrono::days(29));
    // The new token is just kept aside; ann goes on using her old one until it is assigned below.
    const std::string renewed = ann.Send("GET", "ValidateToken").newToken;
    EXPECT_TRUE(ann.Does("ValidateToken"));
    Pass(std::chrono::days(2));
    // After 31 days the old token has run out, while the renewed one is 2 days old. The lifetime
    // thus lies between 29 and 31 days.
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
    // The club went with its founder, who was its one member.
    EXPECT_TRUE(bob.Post("club/data", "Hoppers").IsNull());
    // Unfollowing comes first, so the refusal below is not caused by a follow that still exists.
    EXPECT_TRUE(bob.Does("followers/unfollow", ann.id));
    EXPECT_FALSE(bob.Does("followers/follow", ann.id));
    // Signing in again with the same device makes a new account and does not revive the deleted
    // one.
    EXPECT_NE(Player(server.Url(), "device-of-ann").id, ann.id);
}

} // namespace
} // namespace testing_support
