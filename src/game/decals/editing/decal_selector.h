#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// The frame around the selected decal, so that the player sees which one the fingers or the gizmo work on. It
/// moves from decal to decal and lives as long as one edit of a group.
class IDecalSelector {
public:
    virtual ~IDecalSelector() = default;

    /// `parent` is the decal's pivot; `pivotCenter`, where the decal's picture lies on the car.
    virtual void SelectDecal(Ref<Node> parent, std::optional<Vec3> pivotCenter) = 0;
    virtual void HideSelector() = 0;
    virtual void DestroySelf() = 0;
};

/// Frames the decal's projector as a box in space: for decals placed freely.
class DecalSelector : public Component, public IDecalSelector {
public:
    static DecalSelector& Provide();

    /// Makes the frame, hidden.
    void Init();
    void SelectDecal(Ref<Node> parent, std::optional<Vec3> pivotCenter) override;
    void ShowSelector();
    void HideSelector() override;
    /// Hidden, and out from under its decal where it stands.
    void Deselect();
    void DestroyBoxSelector();
    void DestroySelf() override;

    std::string boxSelectorTemplate;
    Ref<Node> boxSelector;

protected:
    static DecalSelector& Provide(std::string_view address, std::string name);
};

/// Frames the decal flat, facing the camera of the side that it was placed from.
class DecalSelector2D final : public DecalSelector {
public:
    static DecalSelector2D& Provide();

    void SelectDecal(Ref<Node> parent, std::optional<Vec3> pivotCenter) override;
};

/// The lines of a frame, drawn over everything along its node's edges: a box, or the rectangle that faces its
/// parent's +x.
class SelectionFrame final : public Component {
public:
    bool flat = false;

private:
    void LateUpdate() override;
};

} // namespace game
