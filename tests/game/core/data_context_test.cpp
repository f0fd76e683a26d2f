/*
 * Exercises lookup and tracking by type across a root context and its child. A Purse attached to
 * the root reaches a tracker on the child until the returned Action is called, while a Purse of
 * the child's own leaves the root's untouched. Object counts at both ends check that nothing stays
 * alive.
 */
#include "game/core/contexts/data_context.h"
#include "support/matchers.h"

namespace game {
namespace {

using namespace testing_support;
using testing::ElementsAre;

struct Root : BaseDataContext {};
struct Visit : BaseDataContext {};
struct Purse : BaseDataContext {
    explicit Purse(int coins) : coins(coins) {}
    int coins;
};

TEST(DataContexts, AChildTracksWhatItsParentHoldsUntilItStops) {
    const int before = Object::LiveCount();
    {
        const auto root = std::make_shared<Root>();
        InitDataContainer(*root);
        const auto visit = root->CreateChildContext(std::make_shared<Visit>());
        EXPECT_THAT([&] { visit->Track<Purse>({}); }, FailsWith("Purse is not assigned to this context Visit"));

        const auto first = std::make_shared<Purse>(1);
        root->Attach(first);
        std::vector<int> seen;
        const Action stop = visit->Track<Purse>([&](Purse& purse) { seen.push_back(purse.coins); });
        first->coins = 2;
        // Writing coins notifies nobody by itself; OnChange passes the same Purse again, which
        // puts the 2 between 1 and 3.
        OnChange(*first);
        root->Attach(std::make_shared<Purse>(3));
        stop();
        root->Attach(std::make_shared<Purse>(4));
        EXPECT_THAT(seen, ElementsAre(1, 2, 3));

        visit->Attach(std::make_shared<Purse>(5));
        EXPECT_EQ(visit->TryGet<Purse>()->coins, 5);
        EXPECT_EQ(root->TryGet<Purse>()->coins, 4);
        EXPECT_EQ(visit->TryGet<Root>(), root);

        root->Attach(visit);
        root->Detach(*visit);
        EXPECT_FALSE(root->TryGet<Visit>());
    }
    EXPECT_EQ(Object::LiveCount(), before) << "contexts and their controllers keep each other alive";
}

} // namespace
} // namespace game
