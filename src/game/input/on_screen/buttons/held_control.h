#pragma once

#include "engine/ui/events/handlers.h"
#include "game/prelude.h"

namespace game {

/// The base of the on-screen controls that act for as long as they are held: by a finger, the left mouse button, or
/// Submit while selected. Every press is followed by exactly one release, also when the control goes away meanwhile.
class HeldControl : public Component, public PressHandler, public SubmitHandler {
public:
    bool IsHeld() const { return held; }

    Event<> onHoldBegan;

protected:
    enum class Release { ByPlayer, Interrupted };

    virtual void OnPress() {}
    /// Once in each frame, and at least once however short the press.
    virtual void WhileHeld() {}
    virtual void OnRelease(Release) {}

    void Press();
    void LetGo(Release how);

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnSubmit() override;
    void OnDisable() override { LetGo(Release::Interrupted); }
    void Update() override;

    std::vector<int> pointers;
    bool held = false;
    bool heldBySubmit = false;
    bool hasActed = false;
};

} // namespace game
