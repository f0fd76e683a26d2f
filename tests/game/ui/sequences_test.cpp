/*
 * Checks the lazy queries: how far and how often they read their source, what their operators
 * yield at the edges, how both ways of sorting cope with equal elements, and what a missing source
 * gives. A chain of operators only describes the work; calls such as ToList or Count then walk it,
 * so one query can be walked again and sees what its source holds by then.
 */
#include "game/ui/sequences/linq_extensions.h"
#include "support/log_watch.h"
#include "support/matchers.h"

namespace game::LinqExtensions {
namespace {

using namespace testing_support;
using testing::ElementsAre;

bool IsOdd(int number) {
    return number % 2 != 0;
}

TEST(Queries, ReadTheirSourceOnlyAsFarAsAskedAndAnewEachPass) {
    std::vector source{1, 2, 3, 4, 5};
    int reads = 0;
    const auto query =
        From(source).DoLazy([&](int) { ++reads; }).Where(IsOdd).Select([](int x, int at) { return x * 10 + at; });
    EXPECT_EQ(reads, 0);
    // Two elements must pass Where before Take stops: 1 gives 1 * 10 + 0, then 2 is read and
    // refused, and 3 is read only to be dropped, which makes three reads.
    EXPECT_THAT(query.Take(1).ToList(), ElementsAre(10));
    EXPECT_EQ(reads, 3) << "taking reads one element beyond its count";

    source.push_back(7);
    // The index counts what came through Where, not places in the source, so 3, the second odd
    // number, has index 1 and becomes 31.
    EXPECT_THAT(query.ToList(), ElementsAre(10, 31, 52, 73));
}

TEST(Queries, CutAndCombine) {
    // A negative count is not treated as zero: Take then keeps everything, while Skip still drops
    // one element. Union keeps duplicates.
    const std::pair<Query<int>, std::vector<int>> cases[] = {
        {Range(4).Take(-1), {0, 1, 2, 3}},
        {Range(4).Skip(-5), {1, 2, 3}},
        {Range(4).Skip(9), {}},
        {Range(4).SkipWhile(std::not_fn(IsOdd)), {1, 2, 3}},
        {Range(2).Union(Range(2)).Union(9), {0, 1, 0, 1, 9}},
        {Range(3).SelectMany(Range), {0, 0, 1}},
        {Range(5).Zip(Range(2), std::plus()), {0, 2}},
        {Range(2).Join(Range(4), IsOdd, IsOdd, [](int a, int b) { return a * 10 + b; }), {0, 2, 11, 13}},
        {Range(5).DistinctBy(IsOdd), {0, 1}},
        {From(Arguments{1, "two", nullptr, 3}).OfType<int>(), {1, 3}},
    };
    for (int number = 0; const auto& [query, expected] : cases)
        EXPECT_EQ(query.ToList(), expected) << "case " << number++;
}

TEST(Queries, ReduceAndPick) {
    const auto words = From(std::vector<std::string>{"low", "and", "slow"});
    const auto length = [](const std::string& word) { return word.size(); };
    EXPECT_EQ(words.Min(length) + words.Max() + words.Last(), "lowslowslow");
    EXPECT_EQ(words.First([](const std::string& word) { return word.empty(); }), "");
    EXPECT_THAT(*words.GroupBy(length).Find(3), ElementsAre("low", "and"));
    EXPECT_THAT([&] { words.ToDictionary(length, length); }, FailsWith("same key"));
    EXPECT_THAT([&] { words.ElementAt(3); }, FailsWith("index"));
    EXPECT_TRUE(words.Contains(words.EngineRandomElement()) && words.Intersaction(words.Skip(2)));
    EXPECT_EQ(From(std::vector{INT_MAX, 1}).Sum(), INT_MIN);
    EXPECT_EQ(From(std::vector<std::optional<int>>{{}, 4, {}, 2}).Min(), 2);
    EXPECT_THAT(Range(3).Reverse(), ElementsAre(2, 1, 0));
}

TEST(Queries, AnAbsentSourceIsLoggedOnEveryPassAndCountsAsEmpty) {
    const std::optional<std::vector<int>> absent;
    const auto odd = From(absent).Where(IsOdd);
    EXPECT_EQ(odd.Count(), 0);
    // A missing source fails even All, which is true for a source that is present but empty.
    EXPECT_FALSE(From(absent).All(IsOdd));
    EXPECT_TRUE(Empty<int>().All(IsOdd));
    EXPECT_THAT(LogWatch::Current().TakeErrors(), ElementsAre("Enumerable is null.", "Enumerable is null."));
}

TEST(Queries, SortEitherWayAtAnySizeWithManyEqualElements) {
    for (const int count : {0, 100, 500}) {
        std::vector<int> sorted = Range(count).Select([](int i) { return i * 7919 % 13; }).ToList();
        const auto source = From(std::vector(sorted));
        std::ranges::sort(sorted);
        for (const bool byHeap : {false, true}) {
            EXPECT_EQ(source.SortBy(std::less(), byHeap).ToList(), sorted);
            EXPECT_EQ(source.SortByDescending(std::less(), byHeap).Reverse(), sorted);
        }
    }
    // ElementAt(2) takes 0 and 1 off the heap and stops at 2, so the next pass starts there.
    const auto heap = Range(4).SortBy(std::less(), true);
    EXPECT_EQ(heap.ElementAt(2), 2);
    EXPECT_THAT(heap.ToList(), ElementsAre(2, 3)) << "a heap goes on where the last pass stood";
}

} // namespace
} // namespace game::LinqExtensions
