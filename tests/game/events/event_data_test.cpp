/*
 * Checks that the tables behind the city's events fit together. Icons are looked up by exact key,
 * event types must resolve to a name and to an icon known to the theme, and the loaded event plans
 * must be of kinds that the game can start and place. An added event type or plan therefore has to
 * be matched in these tables.
 */
#include "engine/base/text/enum_name.h"
#include "game/core/registry/db.h"
#include "game/events/city/city_event_zones.h"
#include "game/events/city/gameplay_event_data.h"
#include "game/events/flow/contest_kind.h"
#include "game/ui/theme/theme.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using enum GameplayEventType;

// The keys differ in case on purpose: the third entry is hidden by the first, and a spelling found
// in no entry throws instead of giving a default icon.
TEST(GameIcons, TheFirstEntryOfExactlyThatKeyWins) {
    const GameIconsDB icons{{{.key = "HOPPING", .icon = "flag"},
                             {.key = "hopping", .icon = "repeat"},
                             {.key = "HOPPING", .icon = "explore"}}};
    EXPECT_EQ(icons.GetIconByKey("HOPPING"), "flag");
    EXPECT_EQ(icons.GetIconByKey("hopping"), "repeat");
    EXPECT_THROW(icons.GetIconByKey("Hopping"), Error);
}

TEST(GameIcons, EveryKindOfEventThatAPlaceCanHoldHasANameAndAnIconOfTheFont) {
    const DB db;
    for (const GameplayEventType type :
         {CLASSIC_DANCE, SHOW_DANCE, REPEAT_DANCE, HOPPING, RACE_CHECKPOINT, FREE_RIDE, NAVIGATION_RACE}) {
        const GameplayEventDataScriptable data{.gameplayEventType = type};
        EXPECT_FALSE(data.GetEventTypeName().empty()) << EnumName(type);
        EXPECT_TRUE(theme::IconNamed(data.GetEventIconWithColors().icon)) << EnumName(type);
    }
    EXPECT_EQ(GameplayEventDataScriptable::GetEventTypeName(FREE_RIDE), "Free Ride");
    EXPECT_EQ(GameplayEventDataScriptable::GetEventTypeName(RACE_PHOTO_SPEED), "Speed camera");
    // Numbers without a name throw, so a bad type cannot show up as an empty title.
    for (const int refused : {0, 5, 15})
        EXPECT_THROW(GameplayEventDataScriptable::GetEventTypeName(GameplayEventType(refused)), Error) << refused;
}

TEST(ContestKinds, EveryEventOfTheCitysPlanIsOfAKindThatTheGameCanStartAndPlace) {
    const CityEventPlans plans = CityEventPlans::Load();
    // Without this an empty plan would pass, as the loop below would check nothing.
    ASSERT_FALSE(plans.events.empty());
    for (const CityEventPlan& plan : plans.events) {
        const ContestKindInfo* kind = ContestKind::Find(plan.type);
        // Must be an ASSERT, because the pointer is dereferenced on the next line.
        ASSERT_TRUE(kind) << plan.title;
        EXPECT_TRUE(kind->state && kind->offered) << plan.title;
        // A plan that carries a race's own data needs a kind that puts that race on its place.
        if (plan.checkpointRace || !plan.navigationRaces.empty())
            EXPECT_TRUE(kind->place) << plan.title;
    }
    for (const ContestKindInfo& kind : ContestKind::All())
        EXPECT_FALSE(kind.name.empty()) << EnumName(kind.type);
    EXPECT_EQ(ContestKind::Find(NONE), nullptr);
}

} // namespace
} // namespace game
