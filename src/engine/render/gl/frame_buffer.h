#pragma once

#include "engine/math/math.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

/// Something to draw into other than the window. Unless it is multisampled, shaders can read it afterwards.
class FrameBuffer {
public:
    enum class Contents { Color, ColorAndDepth, ShadowDepth };

    struct Settings {
        IVec2 size;
        Contents contents = Contents::Color;
        int samples = 1; ///< more than one only with both colour and depth

        bool operator==(const Settings&) const = default;
    };

    /// Makes it what is drawn into, whole. It is made anew when the settings differ from those of last time.
    void Bind(const Settings& wanted);
    /// Averages the samples into `plain`, which is left bound.
    void ResolveInto(FrameBuffer& plain, bool withDepth) const;

    void BindColor(int unit) const;
    void BindDepth(int unit) const;
    IVec2 Size() const { return settings.size; }

private:
    Handle Attach(uint32_t attachment, uint32_t format) const;

    Settings settings;
    Handle framebuffer;
    Handle color;
    Handle depth;
};

} // namespace engine::gl
