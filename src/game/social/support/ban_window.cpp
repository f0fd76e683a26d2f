/*
 * Builds the screen that stops a banned player and puts the remaining time into words. Create
 * makes a canvas one step above the connection layer and instantiates the registered template on
 * it; Awake keeps the first window in `ins`. The content stays inactive until ShowBanWindow
 * switches it on and sets both texts.
 */
#include "game/social/support/ban_window.h"

#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "game/ui/kit/kit.h"

namespace game::kit {
namespace {

void Layout(BanWindow& window) {
    Build(window,
          Stack({
                    Column({
                               Emblem(Icon::Block, color::danger),
                               Heading("This account is blocked").Centered(),
                               Text().Centered().Into(window.banReasonText),
                               Text().Centered().Into(window.timeUntilunblockText),
                               Actions({Button("Quit", Icon::Logout).Primary().Focused().OnClick(&BanWindow::Quit)}),
                           })
                        .Gap(space::normal)
                        .Width(size::popUp)
                        .At(Anchor::Center),
                })
              .Background(color::scrim)
              .Inactive()
              .Into(window.canvas));
}

// Create asks for the template by this same string, so the two must change together.
const Template registration("Helpers/BanWindow", LaidOut(&Layout));

} // namespace
} // namespace game::kit

namespace game {

BanWindow& BanWindow::Create() {
    Node& canvas = Canvas::Create("Ban", theme::order::connection + 1).GetNode();
    return Instantiate<BanWindow>("Helpers/BanWindow", canvas);
}

void BanWindow::Awake() {
    // A later window destroys its own tree from the root and leaves `ins` with the first.
    if (ins) {
        GetNode().Root().Destroy();
        return;
    }
    ins = this;
}

std::string BanWindow::TimeUntilUnblock(std::chrono::seconds banTime) {
    using namespace std::chrono;
    // Each cast drops the fraction and the rest is passed on: 93900 s is 1 day, the 7500 s left
    // give 2 hours, and the last 300 s give 5 minutes. Leftover seconds are dropped, so less than
    // a minute gives an empty text.
    const auto day = duration_cast<days>(banTime);
    const auto hour = duration_cast<hours>(banTime - day);
    const auto minute = duration_cast<minutes>(banTime - day - hour);
    std::string text;
    if (day.count() > 0)
        text += fmt::format("{} Days ", day.count());
    if (hour.count() > 0)
        text += fmt::format("{} Hours ", hour.count());
    if (minute.count() > 0)
        text += fmt::format("{} Minutes ", minute.count());
    return text;
}

void BanWindow::ShowBanWindow(std::chrono::seconds banTime, std::string banReason) {
    canvas->SetActive(true);
    banReasonText->SetText(fmt::format("REASON: {}", banReason));
    timeUntilunblockText->SetText(fmt::format("{} til Unblock.", TimeUntilUnblock(banTime)));
}

void BanWindow::Quit() {
    Application::Get().Quit();
}

} // namespace game
