/*
 * Supplies small, stateless helpers: matrices that act on column vectors, a union of bounds, and
 * alpha blending of images on the CPU. CombineRenderTextures folds its list through
 * CombineTextures, so both share the rule that sizes must match.
 */
#include "game/decals/projection/decal_tools.h"

#include "engine/base/errors.h"

namespace game {

// With left 0 and right 4, x is halved and then moved by -1, so 0 goes to -1 and 4 to 1. With near
// 1 and far 3, z = -1 goes to -1 and z = -3 to 1. The two limits of a pair must differ, or the
// division is by zero.
Mat4 GetOrthographicProjectionMatrix(float left, float right, float bottom, float top, float near, float far) {
    Mat4 m(1);
    // glm keeps columns: m[column][row].
    m[0][0] = 2 / (right - left);
    m[1][1] = 2 / (top - bottom);
    m[2][2] = -2 / (far - near);
    m[3][0] = -(right + left) / (right - left);
    m[3][1] = -(top + bottom) / (top - bottom);
    m[3][2] = -(far + near) / (far - near);
    return m;
}

Mat4 GetTranslationMatrix(Vec3 translation) {
    return glm::translate(Mat4(1), translation);
}

Mat4 GetRotationMatrix(Vec3 eulerDegrees) {
    return glm::mat4_cast(FromEuler(eulerDegrees));
}

Mat4 GetScaleMatrix(Vec3 scale) {
    return glm::scale(Mat4(1), scale);
}

Mat4 GetSkewMatrix(float skewFactor) {
    Mat4 m(1);
    // A factor of 0.5 moves the point (1, 2) to (2, 2).
    m[1][0] = skewFactor; // row 0, column 1
    return m;
}

Bounds CalculateCombinedBounds(std::span<const Bounds> bounds) {
    Bounds combined{Vec3(0), Vec3(0)};
    bool first = true;
    for (const Bounds& box : bounds) {
        if (box.IsEmpty())
            continue;
        // The first real box replaces the starting value instead of joining it, or the origin
        // would be drawn in: 2 to 3 with 5 to 6 must give 2 to 6, not 0 to 6.
        if (std::exchange(first, false))
            combined = box;
        else
            combined.Encapsulate(box);
    }
    return combined;
}

void CombineTextures(Image& destination, const Image& source) {
    // Checked before any pixel is written, so a mismatch leaves the destination unchanged.
    if (destination.Size() != source.Size())
        throw Error("Pictures of {}x{} and {}x{} do not combine", destination.Width(), destination.Height(),
                    source.Width(), source.Height());
    for (int y = 0; y < destination.Height(); ++y)
        for (int x = 0; x < destination.Width(); ++x) {
            const Color over = source.Get(x, y);
            const Color under = destination.Get(x, y);
            // Alpha is blended like the colours: 0.5 over 1 leaves 0.75.
            destination.Set(x, y, under + (over - under) * std::clamp(over.a, 0.0f, 1.0f));
        }
}

Image CombineRenderTextures(std::span<const Image> textures) {
    if (textures.empty())
        return {};
    // Works on a copy, so the pictures passed in keep their contents.
    Image combined = textures.front();
    for (const Image& texture : textures.subspan(1))
        CombineTextures(combined, texture);
    return combined;
}

} // namespace game
