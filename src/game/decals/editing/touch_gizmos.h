#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"
#include "game/ui/undo/undo_redo_system.h"

namespace game {

/// A target of the decal editors' manipulators: a node, and its local scale as it was at the end of the last frame,
/// from which a pinch goes on.
class PivotWrapper {
public:
    /// Caches the scale at once.
    explicit PivotWrapper(Node& target) : Transform(target) { CacheTransform(); }

    void Scale(Vec3 scale) const { Transform->SetLocalScale(scale); }
    Vec3 CachedScale() const { return scale; }
    void CacheTransform() { scale = Transform->LocalScale(); }

    const Ref<Node> Transform;

private:
    Vec3 scale;
};

/// What the decal editors drive once a frame, after the frame's other updates, with the selected target or none.
class IGizmos {
public:
    virtual ~IGizmos() = default;

    /// Whether a change of the target has just been finished, so that its decal is to be projected again.
    virtual bool UpdateGizmo(PivotWrapper* target) = 0;
    virtual void RemoveTarget() = 0;
};

/// Moves, turns and resizes a target with the fingers, without handles: one finger drags it across the screen, two
/// twist and pinch it, and each gesture, however long, becomes one entry of the editor's history when the fingers
/// lift. At a desk the left mouse button is a finger, the wheel pinches and the wheel with Ctrl twists.
class TouchGizmos final : public IGizmos {
public:
    /// `use3DScale` pinches a decal's projector, whose x is its depth, and keeps that; otherwise a flat picture's x
    /// and y are pinched and its z stays 1.
    TouchGizmos(std::shared_ptr<UndoRedoSystem> undoRedoSystem, bool use3DScale)
        : undoRedoSystem(std::move(undoRedoSystem)), use3DScale(use3DScale) {}

    bool UpdateGizmo(PivotWrapper* target) override;
    void RemoveTarget() override {}

    /// For keys and gamepads, which have no fingers: moves the target across the view by metres, turns it by degrees
    /// anticlockwise as seen and multiplies its local scale, as one step of the history.
    static void Nudge(UndoRedoSystem& history, Node& target, Vec2 move, float turn, Vec3 grow);

    void Move(const PivotWrapper& pivot) const;
    void Rotate(const PivotWrapper& pivot) const;
    void Scale(const PivotWrapper& pivot) const;

    bool LockScaleTransform = false;
    bool IsEnabled = true;

private:
    /// Whether fingers, or the wheel, work on the scene in this frame.
    static bool IsGesturing();

    std::shared_ptr<UndoRedoSystem> undoRedoSystem;
    bool use3DScale;
    bool transformPerformed = false;
    Vec3 initialPosition;
    Quat initialRotation;
    Vec3 initialScale;
};

} // namespace game
