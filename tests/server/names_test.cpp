/*
 * Sends texts with control characters, direction marks or piled-up accents through the routes that
 * store what other players see, and expects each to be refused, while ordinary text in several
 * scripts passes. Afterwards Bob reads Ann's car name, club description and presence to see what
 * was really stored.
 */
#include "server/server_test.h"

namespace testing_support {
namespace {

using Names = ServerTest;

/// Texts that would spoil a list, a profile or a club's page for everybody who sees them.
const std::string unfit[] = {
    "Lo\nla",
    "Lo\tla",
    "Lo\x7fla",
    "Lo\u0085la",
    "\u202ealoL",
    "Lola\u2067",
    "Lo\u200fla",
    "Lo\u2028la",
    "Lola\u0336\u0336\u0336\u0336",
    "La\u0e49\u0e49\u0e49\u0e49",
};
/// Any script, and the few marks that one letter may carry.
const std::string fit[] = {"Lola", "Añil", "Pho\u031b\u0309", "עִבְרִית", "Lola \u0336"};

TEST_F(Names, WhatOthersSeeHoldsNothingThatSpoilsTheirScreen) {
    const std::string vin = ann.Buy(CheapCar());
    ASSERT_TRUE(ann.Does("club/create", "Hoppers"));
    const std::function<bool(const std::string&)> routes[] = {
        [&](const std::string& text) { return ann.Does("vehicles/my/rename", Object{{"VIN", vin}, {"name", text}}); },
        [&](const std::string& text) { return ann.Does("club/my/new/description", text); },
        [&](const std::string& text) {
            return ann.Does("player/rich-presence", Object{{"state", 7}, {"details", text}});
        },
    };
    // The fit texts go last on each route, so what Bob reads at the end has to be fit[4], the last
    // one accepted.
    for (const auto& route : routes) {
        for (const std::string& text : unfit)
            EXPECT_FALSE(route(text)) << text;
        for (const std::string& text : fit)
            EXPECT_TRUE(route(text)) << text;
    }
    // A nickname change answers with data, so its refusal is a null; the club name check answers
    // yes or no.
    for (const std::string& text : unfit) {
        EXPECT_TRUE(ann.Post("profile/nickname/change", text).IsNull()) << text;
        EXPECT_FALSE(ann.Does("club/name/available", text)) << text;
    }

    ann.Does("player/heartbeat");
    EXPECT_EQ(Each(bob.Post("vehicles/list", ann.id).At("Vehicles"), "name"), List(fit[4]));
    EXPECT_EQ(bob.Post("club/data", "Hoppers").At("Description"), Json(fit[4]));
    EXPECT_EQ(bob.Post("profile/other", ann.id).At("presence").At("details"), Json(fit[4]));
}

} // namespace
} // namespace testing_support
