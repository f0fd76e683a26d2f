#pragma once

#include "engine/ui/graphics/ui_text.h"
#include "game/ui/dialogs/ui_base_element.h"

namespace game {

/// Tells a banned player why and for how long, over everything else, and lets them only quit. One at a time.
class BanWindow final : public UIBaseElement {
public:
    static inline Ref<BanWindow> ins;

    /// On a canvas of its own, hidden until it is shown.
    static BanWindow& Create();

    void ShowBanWindow(std::chrono::seconds banTime, std::string banReason);
    void Quit();

    /// "1 Days 5 Minutes ": the days, hours and minutes that are not 0, each with a blank after it.
    static std::string TimeUntilUnblock(std::chrono::seconds banTime);

    Ref<UiText> timeUntilunblockText;
    Ref<UiText> banReasonText;
    Ref<Node> canvas;

private:
    void Awake() override;
};

} // namespace game
