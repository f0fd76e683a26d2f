/*
 * Checks publishing, finding and rating of player-made rims. The free functions build the JSON of
 * a part, a rim, a publication and a search, with defaults that the server accepts, so each test
 * spells out only what it wants to vary. Publishes sends a rim and tells whether it was taken;
 * rims/find then shows what was really stored. Time and installs are varied on purpose, because
 * both take part in the sort orders.
 */
#include "server/server_test.h"

namespace testing_support {
namespace {

Json Part(int model, std::string uID = "p") {
    return Object{{"id", model}, {"uID", std::move(uID)}, {"position", Object{{"x", 0}, {"y", 0}, {"z", 0}}}};
}

// The base is Json and not a string so that a test can pass null, which the server accepts. The
// rim's own GID is a different thing from the one it is published under.
Json Rim(Json parts, Json base = "Rim_1") {
    return Object{{"GID", "rim-own-id"}, {"rimBaseID", std::move(base)}, {"parts", std::move(parts)}};
}

// The author and the time of the last update are filled in by the server, so the values given here
// are not what a search returns.
Json Published(std::string gid, std::string name, Json rim) {
    return Object{{"GID", std::move(gid)}, {"name", std::move(name)}, {"installs", 0}, {"data", std::move(rim)},
                  {"lastUpdate", 0},       {"gameVersion", "0.1.0"},  {"UID", Json()}, {"IsPublic", false}};
}

Json Search(std::string sorting, int from = 0, std::string text = "", Json uid = Json()) {
    return Object{{"indexFrom", from},
                  {"Sorting", std::move(sorting)},
                  {"AccName", std::move(text)},
                  {"ClubName", Json()},
                  {"UID", std::move(uid)}};
}

struct Rims : ServerTest {
    bool Publishes(const Player& player, std::string gid, std::string name, Json rim = Rim(List(Part(101)))) const {
        return player.Does("rims/publish", Published(std::move(gid), std::move(name), std::move(rim)));
    }

    static Json Names(const Json& page) { return Each(page, "name"); }
};

TEST_F(Rims, PublishingRefusesWhatTheGameDoesNotShipOrCannotShow) {
    // A thousand parts are refused and a hundred accepted below, each with its own uID.
    Json thousand = List();
    for (int i = 0; i < 1000; ++i)
        thousand.AsArray().push_back(Part(1, fmt::format("p{}", i)));
    Json hundred = List();
    for (int i = 0; i < 100; ++i)
        hundred.AsArray().push_back(Part(1, fmt::format("p{}", i)));
    const std::pair<const char*, Json> refused[] = {
        {"no data", Json()},
        {"no parts", Rim(List())},
        {"parts that are no list", Rim("parts")},
        {"a part model that is not shipped", Rim(List(Part(1), Part(7)))},
        {"a part model named by a path", Rim(List(Object{{"id", "../../Accessories/ac_1"}}))},
        {"a base named by a path", Rim(List(Part(1)), "../Cars/Marlin")},
        {"a base that is no rim", Rim(List(Part(1)), "Rim_99")},
        {"a thousand parts", Rim(thousand)},
    };
    for (const auto& [what, rim] : refused)
        EXPECT_FALSE(Publishes(ann, "g", "Good name", rim)) << what;
    // Three characters, 31 characters, a line break, and a right-to-left override that would
    // reverse how the name is shown. The accepted names below have 4 and 30 characters, the two
    // ends of the range.
    for (const char* name : {"abc", "a name of thirty-one characters", "two\nlines", "\u202eevil"})
        EXPECT_FALSE(Publishes(ann, "g", name)) << name;
    EXPECT_FALSE(Publishes(ann, "", "Good name"));

    EXPECT_TRUE(Publishes(ann, "g1", "abcd"));
    EXPECT_TRUE(Publishes(ann, "g2", "a name of exactly thirty chars", Rim(hundred, Json())));
    EXPECT_TRUE(Publishes(ann, "g3", "Ünïcödé"));
    // The three accepted names and nothing else: a refused rim must not be stored either.
    EXPECT_EQ(Names(bob.Post("rims/find", Search("NONE"))), List("abcd", "a name of exactly thirty chars", "Ünïcödé"));
}

TEST_F(Rims, TheAuthorIsTheCallerAndOnlyTheAuthorRepublishes) {
    Json claimed = Published("g1", "Claimed", Rim(List(Part(101))));
    // The claim that bob is the author is ignored; the search below gives ann's id.
    claimed["UID"] = bob.id;
    ASSERT_TRUE(ann.Does("rims/publish", claimed));
    EXPECT_FALSE(Publishes(bob, "g1", "Stolen"));
    // Moves the clock so that the lastUpdate checked below can come only from the second
    // publishing.
    Pass(10s);
    EXPECT_TRUE(Publishes(ann, "g1", "Renamed"));

    const Json page = bob.Post("rims/find", Search("NONE"));
    // Publishing under the same GID replaces the rim instead of adding another.
    ASSERT_EQ(page.AsArray().size(), 1u);
    EXPECT_EQ(page.AsArray()[0].At("UID"), Json(ann.id));
    EXPECT_EQ(page.AsArray()[0].At("name"), Json("Renamed"));
    EXPECT_EQ(page.AsArray()[0].At("data").At("parts").AsArray()[0].At("id"), Json(101));
    EXPECT_EQ(page.AsArray()[0].At("lastUpdate"), Json(engine::DateTime::FromUnixSeconds(clock).Ticks()));
}

TEST_F(Rims, InstallsCountOncePerPlayerAndNeverTheAuthorsOwn) {
    ASSERT_TRUE(Publishes(ann, "g1", "Spinner"));
    EXPECT_FALSE(ann.Does("rims/up/rating", "g1"));
    EXPECT_FALSE(bob.Does("rims/up/rating", "nope"));
    EXPECT_TRUE(bob.Does("rims/up/rating", "g1"));
    EXPECT_FALSE(bob.Does("rims/up/rating", "g1"));
    EXPECT_TRUE(NewPlayer().Does("rims/up/rating", "g1"));
    // Bob and the new player count once each. The author's try, the unknown rim and bob's second
    // try add nothing.
    EXPECT_EQ(Each(bob.Post("rims/find", Search("INSTALLS")), "installs"), List(2));
}

// Each order is total, so that paging through it shows every rim exactly once.
TEST_F(Rims, EverySortingPagesThroughAllInAStableOrderWithInstallsBreakingTies) {
    std::vector<Player> fans;
    for (int i = 0; i < 3; ++i)
        fans.push_back(NewPlayer());
    // Three names and three times for 45 rims, so most keys tie.
    for (int i = 0; i < 45; ++i) {
        // Time moves before rims 0, 15 and 30, which gives three groups of 15 with the same time.
        if (i % 15 == 0)
            Pass(60s);
        // Even numbers go to bob and odd ones to ann, so bob has 23 rims and ann 22. Rim i gets i
        // % 4 installs, from 0 to 3.
        const Player& author = i % 2 ? ann : bob;
        ASSERT_TRUE(Publishes(author, fmt::format("g{:02}", i), fmt::format("Rim {}", "ABC"[i % 3])));
        for (int fan = 0; fan < i % 4; ++fan)
            ASSERT_TRUE(fans[fan].Does("rims/up/rating", fmt::format("g{:02}", i)));
    }
    const std::pair<std::string, std::string> searches[] = {
        {"NONE", ""}, {"INSTALLS", ""}, {"FIND_NAME", "rim"}, {"NEW", ""}, {"FIND_BY_NICK", ""}};
    for (const auto& [sorting, text] : searches) {
        std::vector<Json> seen;
        // Pages hold 20, so 45 rims arrive as 20, 20 and 5, and the short page ends the loop.
        for (int from = 0;; from += 20) {
            const Json page = ann.Post("rims/find", Search(sorting, from, text));
            seen.insert(seen.end(), page.AsArray().begin(), page.AsArray().end());
            if (page.AsArray().size() < 20)
                break;
            // Catches a page longer than 20, which would shift the following ones.
            ASSERT_EQ(page.AsArray().size(), 20u) << sorting;
        }
        ASSERT_EQ(seen.size(), 45u) << sorting;
        // The count alone would not notice one rim shown twice and another left out; distinct ids
        // do.
        std::set<std::string> ids;
        for (const Json& rim : seen)
            ids.insert(rim.At("GID").AsText());
        EXPECT_EQ(ids.size(), 45u) << sorting;
        // Where the sorting's own key ties, the more installed comes first.
        for (size_t i = 1; i < seen.size(); ++i) {
            const Json &a = seen[i - 1], &b = seen[i];
            // NONE and INSTALLS have no tie to check here, so only the other three sortings are
            // compared.
            const bool tie = sorting == "FIND_NAME"      ? a.At("name") == b.At("name")
                             : sorting == "NEW"          ? a.At("lastUpdate") == b.At("lastUpdate")
                             : sorting == "FIND_BY_NICK" ? a.At("UID") == b.At("UID")
                                                         : false;
            if (tie)
                EXPECT_GE(a.At("installs").AsInteger(), b.At("installs").AsInteger()) << sorting << " at " << i;
        }
        EXPECT_EQ(ann.Post("rims/find", Search(sorting, 0, text)), ann.Post("rims/find", Search(sorting, 0, text)));
    }
    EXPECT_EQ(Each(ann.Post("rims/find", Search("INSTALLS")), "installs").AsArray()[0], Json(3));
    // The text matches in any case: "rim b" finds the 15 rims named "Rim B".
    EXPECT_EQ(ann.Post("rims/find", Search("FIND_NAME", 0, "rim b")).AsArray().size(), 15u);
    EXPECT_EQ(ann.Post("rims/find", Search("FIND_BY_ID", 0, "", bob.id)).AsArray().size(), 20u);
    // Bob's 23 rims, less the 20 on the first page.
    EXPECT_EQ(ann.Post("rims/find", Search("FIND_BY_ID", 20, "", bob.id)).AsArray().size(), 3u);
    // An unknown sorting and a negative start are answered with null, not with an empty list.
    EXPECT_TRUE(ann.Post("rims/find", Search("SIDEWAYS")).IsNull());
    EXPECT_TRUE(ann.Post("rims/find", Search("NONE", -1)).IsNull());
}

} // namespace
} // namespace testing_support
