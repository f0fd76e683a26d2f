#pragma once

#include "engine/base/date_time.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/prelude.h"

namespace game {

/// Labels that count down to the ends of auctions.
class UITimeoutViewHelper {
public:
    static std::string TimeLeftText(TimeSpan left);

    void AddViewTarget(DateTime endTime, Ref<UiText> uiText) { targets.emplace_back(endTime, uiText); }
    void Clear() { targets.clear(); }
    bool IsEnabledAndHasTargets() const { return !targets.empty(); }
    /// Its owner calls this at every step.
    void Refresh() const;

private:
    std::vector<std::pair<DateTime, Ref<UiText>>> targets;
};

} // namespace game
