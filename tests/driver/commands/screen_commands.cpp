/*
 * Registers script commands that look at the screen: they wait for a text to show or go, check the
 * selection, repeat another line until a text appears, or print what is there as JSON. The
 * `expect` family hands Driver::WaitOut a function that gives a complaint while the condition
 * fails and nothing once it holds, so frames run between checks.
 */
#include "driver/screen.h"
#include "engine/render/renderer.h"
#include "engine/ui/events/focus.h"

#include <thread>

namespace driver {
namespace {

bool IsShown(const std::string& wanted) {
    return std::ranges::any_of(VisibleTexts(), [&](const std::string& text) { return text.find(wanted) != text.npos; });
}

// Both arguments are evaluated before the call, so the complaint must be possible to build even
// when all is fine.
std::optional<std::string> Unless(bool fine, std::string complaint) {
    return fine ? std::nullopt : std::optional(std::move(complaint));
}

void Expect(Driver& driver, const Line& line) {
    driver.WaitOut([&] { return Unless(IsShown(line[0].text), "it is not on the screen"); });
}

// Passes on the first check if the text has not appeared yet, so a script that means "gone again"
// has to expect the text first.
void ExpectNo(Driver& driver, const Line& line) {
    driver.WaitOut([&] { return Unless(!IsShown(line[0].text), "it is still on the screen"); });
}

void ExpectFocus(Driver& driver, const Line& line) {
    driver.WaitOut([&] {
        const Ref<Node> selected = Focus::Get().Selected();
        return Unless(selected && IsCalled(UiRect::Of(*selected), line[0]),
                      "the selection is on " + (selected ? selected->Path() : "nothing"));
    });
}

/// Plays the rest of the line again and again until the text shows: for what another player on the same server
/// brings about, at their own pace. Two minutes of the wall clock at most.
void Until(Driver& driver, const Line& line) {
    // `until Ready wait 1` leaves the command `wait` with the argument `1`. `line[1]` throws when
    // that word is missing, before `begin() + 2` could pass the end.
    const Line rest{line[1].text, {line.arguments.begin() + 2, line.arguments.end()}};
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (;;) {
        // The line plays at least once, even if the text already shows, and an error from it ends
        // the loop.
        Command::Execute(driver, rest);
        driver.RunSeconds(1);
        if (IsShown(line[0].text))
            return;
        if (std::chrono::steady_clock::now() > end)
            throw Error("it never came on the screen");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
}

void PrintTexts(Driver&, const Line&) {
    const std::vector<std::string> texts = VisibleTexts();
    fmt::print("{}\n", Json(Json::Array(texts.begin(), texts.end())).Dump());
}

void PrintControls(Driver&, const Line&) {
    Json::Array controls;
    for (const Ref<UiRect>& control : Controls())
        controls.emplace_back(Json::Members{
            {"name", control->GetNode().name},
            {"text", TextOf(*control)},
            {"usable", !Obstacle(*control)},
            {"selected", Focus::Get().Selected() == Ref(control->GetNode())},
        });
    fmt::print("{}\n", Json(controls).Dump());
}

const Command commands[] = {
    {"expect", &Expect},
    {"expect-no", &ExpectNo},
    {"expect-focus", &ExpectFocus},
    {"until", &Until},
    {"print texts", &PrintTexts},
    {"print controls", &PrintControls},
    {"shot", [](Driver&, const Line& line) { SavePicture(line[0].text); }},
    {"draw on", [](Driver&, const Line&) { Renderer::Get().drawing = true; }},
    {"draw off", [](Driver&, const Line&) { Renderer::Get().drawing = false; }},
};

} // namespace
} // namespace driver
