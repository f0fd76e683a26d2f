#include "engine/base/json/content.h"
#include "game/core/registry/db.h"
#include "game/tuning/shop/tuning_shop_manager.h"
#include "server/catalogue/catalogue.h"
#include "wire/tuning/build_changes.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using wire::BuildChange;
using wire::CompareBuilds;
using enum TuningDetailStates;

std::vector<TuningDetailStates> Kinds(const std::vector<BuildChange>& changes) {
    std::vector<TuningDetailStates> kinds;
    for (const BuildChange& change : changes)
        kinds.push_back(change.kind);
    return kinds;
}

// The server compares a purchase with the build it stored, and the game with the build as it read it: the two must
// see no difference in a car that nobody has touched, or a fresh car could never be tuned.
TEST(BuildChanges, ACarFromTheDealerIsUnchangedAsTheGameReadsIt) {
    const server::Catalogue catalogue = server::Catalogue::Read(ContentFolder());
    for (const auto& [model, car] : catalogue.dealerCars) {
        const auto read = FromJson<std::shared_ptr<CarTuningData>>(car.stockBuild);
        EXPECT_THAT(Kinds(CompareBuilds(ToJson(*read), car.stockBuild)), testing::IsEmpty()) << model;
    }
}

} // namespace
} // namespace game
