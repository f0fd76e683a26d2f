#include "server/server_test.h"

#include <numeric>

namespace testing_support {
namespace {

using MarketReads = ServerTest;

Json Search(const Player& player, const std::string& key, const Json& values) {
    Json filter = Object{{"status", 0}, {"tids", Json::Array()}, {"uids", Json::Array()}};
    filter[key] = values;
    return player.Post("trade/get", filter);
}

Json Texts(size_t count, size_t length) {
    Json::Array texts;
    for (size_t i = 0; i < count; ++i)
        texts.emplace_back(fmt::format("{:0>{}}", i, length));
    return texts;
}

// Each tag is looked for in every lot, and each id in a list is one more to match: a search names only a few.
TEST_F(MarketReads, ASearchNamesBoundedLists) {
    const std::tuple<const char*, size_t, size_t, bool> filters[] = {
        {"tags", 10, 40, true},   {"tags", 11, 1, false},   {"tags", 1, 41, false},    {"tids", 200, 36, true},
        {"tids", 201, 36, false}, {"uids", 1000, 36, true}, {"uids", 1001, 36, false},
    };
    for (const auto& [key, count, length, allowed] : filters)
        EXPECT_EQ(Search(ann, key, Texts(count, length)), allowed ? Json(Object{{"list", Json::Array()}}) : Json())
            << key << " " << count << " of " << length;
}

// However many have bid, a lot carries the bids that a page shows, the highest, and the caller's own: enough to tell
// who leads and what the caller may take back.
TEST_F(MarketReads, ALotCarriesItsHighestBidsAndTheCallersOwn) {
    ann.Buy(CheapCar());
    const Json lot = Object{{"vin", ann.Buy(CheapCar())}, {"price", Object{{"price", 100}}}, {"period", 6}};
    const std::string tid = ann.Post("trade/open", lot).At("tid").AsText();
    std::vector<Player> bidders;
    for (int i = 0; i < 55; ++i) {
        const Player& bidder = bidders.emplace_back(NewPlayer());
        ASSERT_TRUE(bidder.Does("trade/offer/new", Object{{"tid", tid}, {"offer", Object{{"price", 110 + i}}}}));
    }
    const auto prices = [](const Json& answer) {
        std::vector<int64_t> found;
        for (const Json& offer : answer.At("offers").AsArray())
            found.push_back(offer.At("price").AsInteger());
        std::ranges::sort(found);
        return found;
    };
    std::vector<int64_t> highest(50);
    std::iota(highest.begin(), highest.end(), 110 + 5);

    EXPECT_EQ(prices(ann.Post("trade/lot", tid)), highest);
    std::vector<int64_t> withTheFirst = highest;
    withTheFirst.insert(withTheFirst.begin(), 110);
    const Json seen = bidders.front().Post("trade/lot", tid);
    EXPECT_EQ(prices(seen), withTheFirst);
    EXPECT_EQ(seen.At("offers").AsArray().front().At("status"), 1) << "the beaten bid's gold is back";
    const Json listed = Search(bidders.front(), "tids", List(tid)).At("list");
    ASSERT_EQ(listed.AsArray().size(), 1u);
    EXPECT_EQ(prices(listed.AsArray().front()), withTheFirst);
}

} // namespace
} // namespace testing_support
