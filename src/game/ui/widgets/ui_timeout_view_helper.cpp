/*
 * Turns the time left until each end into a short text and writes it to the label, skipping labels
 * that are not there.
 */
#include "game/ui/widgets/ui_timeout_view_helper.h"

namespace game {

std::string UITimeoutViewHelper::TimeLeftText(TimeSpan left) {
    using namespace std::chrono_literals;
    if (left >= 24h)
        return fmt::format("{} Day{} {} Hours", left / 24h, left > 48h ? "s" : "", left / 1h % 24);
    // Must come before the two-minute test, which would call a finished auction "Ending Soon".
    if (left <= 0s)
        return "Auction Complete";
    if (left < 2min)
        return "Ending Soon";
    if (left < 1h)
        return fmt::format("{0} Min {1} Sec", left / 1min, left / 1s % 60);
    return fmt::format("{} Hours {} Min", left / 1h, left / 1min % 60);
}

void UITimeoutViewHelper::Refresh() const {
    for (const auto& [endTime, label] : targets) {
        if (label)
            label->SetText(TimeLeftText(endTime - DateTime::UtcNow()));
    }
}

} // namespace game
