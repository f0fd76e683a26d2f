#pragma once

#include "engine/base/json/record.h"
#include "game/prelude.h"

#include <map>

namespace game {

/// One question of the survey. 1 to 5 stars, -1 for "not sure", and 0 while the player has not answered.
struct Rating {
    std::string key;
    std::string title;
    int value = 0;

    void Describe(Fields& fields) {
        fields("key", key);
        fields("title", title);
        fields("value", value);
    }
};

/// What the survey sends. The server knows the player from the token, so the id stays empty and is left out.
struct FeedbackReport {
    std::optional<std::string> uid;
    DateTime time = DateTime::UtcNow();
    std::string commitId;
    std::string platform;
    std::map<std::string, int> ratings;
    std::string positive;
    std::string negative;
    std::string ideas;

    void Describe(Fields& fields) {
        fields("uid", uid);
        fields("time", time);
        fields("commitId", commitId);
        fields("platform", platform);
        fields("ratings", ratings);
        fields("positive", positive);
        fields("negative", negative);
        fields("ideas", ideas);
    }
};

/// The report as the survey fills it in: its ratings as a list, in the order of the questions.
struct FeedbackReportView : FeedbackReport {
    std::vector<Rating> ratingsList{
        {"graphics", "Graphics"},
        {"performance", "Performance"},
        {"features", "Features"},
        {"tellafriend", "Recommend to a Friend ?"},
    };

    /// Copies the list into `ratings`, where a later rating of the same key wins.
    FeedbackReport& ToReport();

    void Describe(Fields& fields) {
        FeedbackReport::Describe(fields);
        fields("RatingsList", ratingsList);
    }
};

} // namespace game
