#pragma once

#include "engine/math/geometry.h"
#include "engine/render/enlisted.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class DrawList;

/// Something that cameras show while it is active and enabled. Its node's layer decides which of them do.
class Drawable : public Enlisted<Drawable> {
public:
    /// As things stand now, also right after a move.
    virtual Bounds WorldBounds() const = 0;
    /// Whether it is within the view of an enabled camera. This holds also while nothing is drawn.
    bool IsVisible() const;

    /// Adds what it shows from the list's point of view.
    virtual void Submit(DrawList& list) = 0;
    /// Whether it has to see the rest of the list first.
    virtual bool SubmitsLast() const { return false; }

    std::shared_ptr<Material> material; ///< with none, nothing is drawn
    bool castsShadow = false;
    /// What is blended is drawn by layer, then by order, then from far to near. Decals in a layer above 0 also
    /// cover glass.
    int sortingLayer = 0;
    int sortingOrder = 0;
};

} // namespace engine
