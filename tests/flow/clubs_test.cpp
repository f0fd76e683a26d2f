#include "flow/flow_test.h"

namespace game {
namespace {

class ClubScreens : public FlowTest {
protected:
    static int StartOf(const std::string& request) {
        return std::stoi(request.substr(request.find("\"IndexFrom\":") + 12));
    }

    /// A full page of made-up clubs, numbered from where the search starts, in place of the server's answer to each
    /// search; or a failure.
    void AnswerSearches(bool fail) {
        Spoil([fail](const std::string& request) -> std::optional<std::string> {
            if (request.find("club/search") == std::string::npos)
                return std::nullopt;
            if (fail)
                return Server::Reply(500, "");
            std::string page = "[";
            for (int i = 0; i < 50; ++i)
                page += fmt::format(R"({}{{"ClubName":"Club{}","Members":1}})", i ? "," : "", StartOf(request) + i);
            return Server::Reply(200, page + "]");
        });
    }

    /// Where each search asked its page to start.
    std::vector<int> PagesAsked() {
        std::vector<int> starts;
        for (const std::string& request : Requests("club/search"))
            starts.push_back(StartOf(request));
        return starts;
    }
};

TEST_F(ClubScreens, AFailedPageKeepsItsPlaceSoTheNextPressAsksForItAgain) {
    AnswerSearches(false);
    Play({"include sign-in", "include first-car", "click #Clubs", "expect \"Club0\"", "click \"More clubs\"",
          "expect \"Club50\""});
    AnswerSearches(true);
    Play({"click \"More clubs\"", "expect \"The clubs could not be loaded. Try again.\"", "expect \"Club99\""});
    AnswerSearches(false);
    Play({"click \"More clubs\"", "expect \"Club100\"", "expect-no \"The clubs could not be loaded. Try again.\""});
    EXPECT_EQ(PagesAsked(), (std::vector{0, 50, 100, 100}));

    // A new search starts from the first page again.
    Play({"click \"Club name\"", "type \"Club\"", "key Return", "expect-no \"Searching...\""});
    EXPECT_EQ(PagesAsked().back(), 0);
    ForgiveErrors(); // the failure's own report
}

} // namespace
} // namespace game
