#pragma once

#include "engine/input/actions/input_action_asset.h"
#include "engine/ui/events/handlers.h"

namespace engine {

class Selectable;

/// The one selected node, and how keys and gamepads move the selection and act on it. Part of `Ui`.
/// When the selected control goes, or a key finds nothing usable selected, the selection returns to the control
/// within reach that had it last.
class Focus : public Object, public Singleton<Focus> {
public:
    Ref<Node> Selected() const { return selected; }
    void Select(Ref<Node> node);
    /// Selects it as the player's own step: scrolls it into view and raises `onNavigated`.
    void NavigateTo(Ref<Selectable> control);

    /// The usable controls, in drawing order, that no `FocusScope` covers.
    std::vector<Ref<Selectable>> Reachable() const;
    /// The reachable control that lies best in that direction.
    Ref<Selectable> Nearest(const Selectable& from, Direction direction) const;

    /// Whether this frame's Cancel is meant for a control, such as an open list, and not for the screen.
    bool IsCancelTaken() const;

    bool IsSubmitHeld() const { return submit && submit->IsPressed(); }

    /// While off, keys and gamepads do nothing to the screens; the pointer still does.
    bool navigationEnabled = true;
    /// Whether the selection is to be shown: not while the player is using the pointer.
    bool visible = true;

    Event<> onNavigated;

private:
    friend class Ui;

    void UseActions(const InputActionMap& map);
    void Update();
    void OnNavigate(const InputAction& action);
    void OnSubmit();
    void OnCancel();
    void OnKeyStroke(const InputControl& key);
    void Move(Direction direction);
    /// Says whether the selection was usable as it stood.
    bool EnsureSelection();

    Ref<Node> selected;
    std::vector<Ref<Node>> history; ///< the latest last

    Ref<InputAction> navigate;
    Ref<InputAction> submit;
    Ref<InputAction> cancel;
    std::optional<Direction> held;
    double repeatAt = 0;
    long cancelTakenInFrame = -1;
};

} // namespace engine
