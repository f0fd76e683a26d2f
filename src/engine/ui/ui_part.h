#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

class Painter;

/// A component that takes part in how its rectangle is measured, arranged, drawn or hit, while it is enabled.
/// A subclass that overrides `OnEnable` or `OnDisable` calls these too. Parts cannot be cloned: build another.
class UiPart : public Component {
public:
    UiRect& GetRect() const;

    /// What its content needs, if it has a say.
    virtual std::optional<float> PreferredWidth() { return std::nullopt; }
    virtual std::optional<float> PreferredHeight(float /*width*/) { return std::nullopt; }
    /// Places the children within the rectangle, whose size is final; says whether it did.
    virtual bool Arrange() { return false; }

    /// Before any part of this rectangle paints. Looks that only matter when seen are worked out here.
    virtual void BeforePaint(Painter& /*painter*/) {}
    /// Under the children.
    virtual void Paint(Painter& /*painter*/) {}
    /// Over the children, and outside the rectangle's own clipping.
    virtual void PaintOver(Painter& /*painter*/) {}
    /// Whether the pointer stops at this rectangle.
    virtual bool CatchesPointer() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Ref<UiRect> rect;
};

} // namespace engine
