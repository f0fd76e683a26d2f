#pragma once

namespace game {

/// A screen that can be left. Its page gets a back button, and its pop-up a cross, which call this.
class BackHandler {
public:
    virtual ~BackHandler() = default;
    virtual void BackButtonActions() = 0;
    /// A screen that says no gets neither.
    virtual bool HeedsBack() const { return true; }
};

} // namespace game
