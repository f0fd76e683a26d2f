/*
 * Saves, reads, lists and deletes groups of parts through the container routes and checks who owns
 * them, who may see them and which are refused. The helpers build a complete valid group and a
 * complete list filter, and each test changes just the fields that it is about. The server fills
 * in the owner and the club on saving, so what it answers is compared rather than what was sent.
 */
#include "server/server_test.h"

namespace testing_support {
namespace {

using Containers = ServerTest;

// Every part gets an id of its own, while all of them share one model. The tests rely on models 1
// and 9 being known and 7 not.
Json Parts(int count, int model = 1) {
    Json::Array parts;
    for (int i = 0; i < count; ++i)
        parts.push_back(Object{{"id", model}, {"uID", engine::NewGuid()}, {"matType", 0}});
    return parts;
}

// The default parts are built anew on each call, so two groups never share part ids. A read right
// of 9 opens the group to others, and 1 keeps it to its owner.
Json Group(const std::string& id, const std::string& name, Json parts = Parts(4), int read = 9) {
    // The id and the name stand both in here and in the container around it, and the two ids must
    // agree.
    const Object group{{"id", id}, {"name", name}, {"parts", std::move(parts)}, {"isMirrored", true}};
    return Object{{"id", id},   {"owner", nullptr}, {"type", "accgroups"},  {"read", read},
                  {"write", 1}, {"name", name},     {"vehicleRef", "Fine"}, {"value", group}};
}

// Starts from a filter that excludes nothing and replaces the given keys whole, so a Pagination
// must bring both its page and its perPage.
Json ListWith(const Object& criteria) {
    Json filter = Object{{"name", ""},
                         {"clubID", ""},
                         {"lastCreated", false},
                         {"lastModified", false},
                         {"mostInstalled", false},
                         {"mostLiked", false},
                         {"ownerID", ""},
                         {"vehicleRef", ""},
                         {"Pagination", Object{{"page", 0}, {"perPage", 40}}}};
    for (auto& [key, value] : criteria)
        filter[key] = value;
    return filter;
}

TEST_F(Containers, TheFirstToSaveAnIdOwnsIt) {
    // Comes before the save, since the saved group is to carry the club of its owner.
    ASSERT_TRUE(ann.Does("club/create", "Hoppers"));
    const Json saved = ann.Post("data/container/accgroups/save", Group("fins", "Tail fins"));
    EXPECT_EQ(saved.At("owner"), Json(ann.id));
    EXPECT_EQ(saved.At("clubID"), Json("Hoppers"));
    EXPECT_EQ(saved.At("value").At("parts").AsArray().size(), 4u);
    const Json publishedAt = saved.At("publishAt");

    Json stolen = Group("fins", "Mine now", Parts(1));
    // Claiming to be the owner in the body does not help: the id already belongs to Ann.
    stolen["owner"] = bob.id;
    EXPECT_TRUE(bob.Post("data/container/accgroups/save", stolen).IsNull());
    EXPECT_FALSE(bob.Does("data/container/accgroups/delete", saved));
    EXPECT_EQ(
        bob.Post("data/container/accgroups/get", Object{{"id", "fins"}, {"type", "accgroups"}, {"read", 9}}).At("name"),
        Json("Tail fins"));

    // Moves the time on, so that the change of lastmod can be told from the first save while
    // publishAt stays.
    Pass(60s);
    const Json renamed = ann.Post("data/container/accgroups/save", Group("fins", "Long fins"));
    EXPECT_EQ(renamed.At("name"), Json("Long fins"));
    EXPECT_EQ(renamed.At("publishAt"), publishedAt);
    EXPECT_NE(renamed.At("lastmod"), saved.At("lastmod"));

    EXPECT_TRUE(ann.Does("data/container/accgroups/delete", renamed));
    EXPECT_TRUE(bob.Post("data/container/accgroups/get", Object{{"id", "fins"}, {"type", "accgroups"}}).IsNull());
}

// Every refused group differs from a valid one in the point named beside it, so that no other rule
// can be what refuses it.
TEST_F(Containers, AGroupSentByHandIsChecked) {
    // Makes a fresh valid group for each case, so no change carries over into the next.
    const auto with = [](auto change) {
        Json group = Group("g-1", "Trim");
        change(group);
        return group;
    };
    const std::pair<const char*, Json> refused[] = {
        {"no value", with([](Json& g) { g.Erase("value"); })},
        {"a copy", with([](Json& g) { g["value"]["source"] = "other"; })},
        {"a path for an id", with([](Json& g) { g["id"] = g["value"]["id"] = "../../garage"; })},
        {"ids that differ", with([](Json& g) { g["value"]["id"] = "g-2"; })},
        {"an unknown model", with([](Json& g) { g["value"]["parts"] = Parts(2, 7); })},
        {"a model that is no number", with([](Json& g) { g["value"]["parts"].AsArray().front()["id"] = "1"; })},
        {"1000 parts", with([](Json& g) { g["value"]["parts"] = Parts(1000); })},
        {"301 parts", with([](Json& g) { g["value"]["parts"] = Parts(301); })},
        {"a name that turns the text", with([](Json& g) { g["name"] = "Trim\u202e"; })},
        {"another kind", with([](Json& g) { g["type"] = "GarageCustomizeStorage"; })},
    };
    for (const auto& [why, group] : refused)
        EXPECT_TRUE(ann.Post("data/container/accgroups/save", group).IsNull()) << why;
    // 300 parts are the most that is accepted; the table above has 301 refused.
    EXPECT_TRUE(ann.Post("data/container/accgroups/save", with([](Json& g) { g["value"]["parts"] = Parts(300, 9); }))
                    .IsObject());
}

// The right that counts is the one stored with the group, here 1, and not the 9 that the request
// asks with.
TEST_F(Containers, ReadingFollowsTheStoredRight) {
    ann.Post("data/container/accgroups/save", Group("own", "Only mine", Parts(1), 1));
    const Json request = Object{{"id", "own"}, {"type", "accgroups"}, {"read", 9}};
    EXPECT_TRUE(bob.Post("data/container/accgroups/get", request).IsNull());
    EXPECT_EQ(ann.Post("data/container/accgroups/get", request).At("name"), Json("Only mine"));
    // Even counting an installation is refused to a player who may not read the group.
    EXPECT_FALSE(bob.Does("data/container/accgroups/count-installation", "own"));
    EXPECT_EQ(Each(bob.Post("data/container/accgroups/list", ListWith({})).At("list"), "id"), List());
    EXPECT_EQ(Each(ann.Post("data/container/accgroups/list", ListWith({})).At("list"), "id"), List("own"));
}

TEST_F(Containers, TheServerFiltersAndSorts) {
    ASSERT_TRUE(ann.Does("club/create", "Hoppers"));
    Player cid = NewPlayer();
    // The cast fixes the type of the first tuple, and with it that of the braced entries after it.
    for (const auto& [player, id, name] : {std::tuple{static_cast<const Player*>(&ann), "a", "Chrome Spears"},
                                           {&bob, "b", "Spear kit"},
                                           {&ann, "c", "Mascots"},
                                           {&cid, "d", "Portholes"}}) {
        Json group = Group(id, name);
        // The id is a plain character pointer, so comparing it directly would compare addresses
        // and not text.
        if (std::string_view(id) == "c")
            group["vehicleRef"] = "Cheap";
        player->Post("data/container/accgroups/save", group);
        // Gives each group a time of its own, without which the order by age would be open.
        Pass(10s);
    }
    // Installs: d by three players, b by two, a by one; the same player counts once.
    for (const Player* player : std::initializer_list<const Player*>{&ann, &bob, &cid})
        EXPECT_TRUE(player->Does("data/container/accgroups/count-installation", "d"));
    // Cid counts once, so this group ends with two installs.
    for (const Player* player : std::initializer_list<const Player*>{&ann, &cid, &cid})
        EXPECT_TRUE(player->Does("data/container/accgroups/count-installation", "b"));
    EXPECT_TRUE(bob.Does("data/container/accgroups/count-installation", "a"));
    EXPECT_FALSE(bob.Does("data/container/accgroups/count-installation", "missing"));

    // Bob does the asking, and sees the others' groups because they were saved with a read right
    // of 9.
    const auto ids = [&](Object criteria) {
        return Each(bob.Post("data/container/accgroups/list", ListWith(std::move(criteria))).At("list"), "id");
    };
    // Without a chosen order the newest comes first.
    EXPECT_EQ(ids({}), List("d", "c", "b", "a"));
    EXPECT_EQ(ids({{"lastModified", true}}), List("d", "c", "b", "a"));
    EXPECT_EQ(ids({{"mostInstalled", true}}), List("d", "b", "a", "c"));
    // The name is searched for anywhere in the text and in any case, so it finds both Chrome
    // Spears and Spear kit.
    EXPECT_EQ(ids({{"name", "SPEAR"}}), List("b", "a"));
    EXPECT_EQ(ids({{"name", "spear"}, {"mostInstalled", true}}), List("b", "a"));
    EXPECT_EQ(ids({{"clubID", "Hoppers"}}), List("c", "a"));
    // Several criteria must all hold: of Ann's two groups only Mascots contains these letters.
    EXPECT_EQ(ids({{"clubID", "Hoppers"}, {"name", "mas"}}), List("c"));
    EXPECT_EQ(ids({{"ownerID", ann.id}}), List("c", "a"));
    EXPECT_EQ(ids({{"vehicleRef", "Cheap"}}), List("c"));
    // The percent sign is searched for as a character and is no wildcard, or all four would be
    // found.
    EXPECT_EQ(ids({{"name", "%"}}), List());
    // Pages count from zero: with three to a page, page 1 holds only the fourth, the oldest.
    EXPECT_EQ(ids({{"Pagination", Object{{"page", 1}, {"perPage", 3}}}}), List("a"));
    EXPECT_EQ(
        Each(bob.Post("data/container/accgroups/list", ListWith({{"mostInstalled", true}})).At("list"), "installs"),
        List(3, 2, 1, 0));
}

} // namespace
} // namespace testing_support
