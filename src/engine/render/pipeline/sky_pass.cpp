/*
 * Draws the sky from an atmosphere, either straight behind the world or into a map of all
 * directions for reflections. Both ways go through `Describe`, which binds the cloud noise and
 * sets the colours they share, and each adds the values that it alone needs. `ReflectionOf` reuses
 * a recent map if the atmosphere looks alike and otherwise has `Fill` draw one, while probes call
 * `Fill` with a map of their own.
 */
#include "engine/render/pipeline/sky_pass.h"

#include "engine/render/gl/state.h"
#include "engine/render/pipeline/lighting.h"

#include <epoxy/gl.h>
#include <stb/stb_perlin.h>

namespace engine {
namespace {

constexpr int skyMapSide = 512;
constexpr size_t mapsKept = 4;
constexpr float sunTolerance = 2; ///< degrees that the sun may move before reflections follow
constexpr int noiseSide = 256;

/// Red is the thickness of cloud, and green that a little way off, from which the shader tells lit edges from shaded.
Image MakeCloudNoise() {
    Image image({noiseSide, noiseSide});
    for (int y = 0; y < noiseSide; ++y) {
        for (int x = 0; x < noiseSide; ++x) {
            float sum = 0.5f;
            float weight = 0.42f;
            // Five layers, from 4 to 64 cells across, each weighing 0.56 of the one before. The
            // noise wraps at the number of cells, so the image repeats without a seam.
            for (int cells = 4; cells <= 64; cells *= 2, weight *= 0.56f) {
                const Vec2 point = Vec2(x, y) * (static_cast<float>(cells) / noiseSide);
                sum += weight * stb_perlin_noise3(point.x, point.y, 0.37f, cells, cells, 0);
            }
            image.Set(x, y, {sum, 0, 0});
        }
    }
    // A second pass, because it reads red values that must all be in place. Adding the side before
    // the remainder keeps the index positive: column 0 reads column 254.
    for (int y = 0; y < noiseSide; ++y)
        for (int x = 0; x < noiseSide; ++x)
            image.At(x, y).g = image.At((x + noiseSide - 2) % noiseSide, (y + noiseSide - 2) % noiseSide).r;
    return image;
}

std::array<Vec4, 4 * Sky::mostSoftBoxes> PackSoftBoxes(const std::vector<SoftBox>& boxes) {
    std::array<Vec4, 4 * Sky::mostSoftBoxes> packed;
    // Boxes beyond the fixed size of the array are left out.
    for (size_t i = 0; i < std::min(boxes.size(), Sky::mostSoftBoxes); ++i) {
        const Vec3 direction = Normalized(boxes[i].direction);
        // A box almost overhead or underfoot takes another up vector, since the usual one would be
        // nearly parallel to its direction.
        const Quat turn = LookRotation(direction, std::abs(direction.y) > 0.99f ? axis::forward : axis::up);
        packed[4 * i] = {direction, 0};
        // With the axis divided by the size, a dot product with a ray counts in sizes of the box.
        packed[4 * i + 1] = {turn * axis::right / boxes[i].size.x, 0};
        packed[4 * i + 2] = {turn * axis::up / boxes[i].size.y, 0};
        packed[4 * i + 3] = {LightOf(boxes[i].color, boxes[i].intensity), 0};
    }
    return packed;
}

} // namespace

void SkyPass::DrawBackground(const View& view, const Atmosphere& atmosphere) {
    const Sky& sky = atmosphere.sky;
    const float halfHeight = std::tan(Radians(view.lens.fieldOfView / 2));
    const gl::Program& program = shaders.Use(shaders::Sky(), Features().Add(Feature::Stars, sky.stars > 0));
    Describe(program, atmosphere);
    // From a point of the picture, from -1 to 1 across, less the shift of the lens, to the ray through it.
    Mat3 unshift(1);
    unshift[2] = Vec3(-2.0f * view.lens.shift, 1);
    const Mat3 rays = Mat3(Compose(Vec3(0), view.rotation, {halfHeight * view.Aspect(), halfHeight, 1})) * unshift;
    program.Set("uRays", rays);
    program.Set("uSunDisc", LightOf(atmosphere.sun.color, sky.sunDisc));
    program.Set("uStars", sky.stars);

    gl::ResetState();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Depth is only tested, so what is drawn after the sky still compares with the surfaces.
    glDepthMask(GL_FALSE);
    gl::DrawFullScreen();
}

const ReflectionMap& SkyPass::ReflectionOf(const Atmosphere& atmosphere) {
    // Each entry keeps the atmosphere that its map was drawn from, so slow movements of the sun
    // add up until they pass the tolerance.
    const auto known =
        std::ranges::find_if(recent, [&](const auto& entry) { return LookAlike(entry.first, atmosphere); });
    if (known != recent.end()) {
        // Moves the entry to the front without copying its map. The list thus runs from the latest
        // used to the longest unused, which is the one dropped below.
        recent.splice(recent.begin(), recent, known);
    } else {
        Fill(recent.emplace_front(atmosphere, ReflectionMap()).second, skyMapSide, atmosphere, nullptr);
        if (recent.size() > mapsKept)
            recent.pop_back();
    }
    return recent.front().second;
}

void SkyPass::Fill(ReflectionMap& map, int side, const Atmosphere& atmosphere, const gl::FrameBuffer* photographs) {
    const Sky& sky = atmosphere.sky;
    const gl::Program& program = shaders.Use(shaders::Surroundings(), Features().Add(Feature::Captured, photographs));
    Describe(program, atmosphere);
    program.Set("uGround", LightOf(sky.ground, sky.brightness));
    program.Set("uSkyline", sky.skyline);
    program.Set("uBoxes", PackSoftBoxes(sky.softBoxes));
    if (photographs) {
        photographs->BindColor(UnitIndex(Unit::Second));
        // The sheet is two sides high, so this is half a texel as a fraction of one side: 1/512
        // for sides of 256 pixels.
        program.Set("uInset", 1.0f / photographs->Size().y);
    }

    gl::ResetState();
    map.BindAsTarget(side);
    gl::DrawFullScreen();
    map.Roughen(shaders);
}

bool SkyPass::LookAlike(const Atmosphere& a, const Atmosphere& b) {
    // The sun's colour is not compared, because `Fill` gives none to its shader.
    return a.sky == b.sky && Angle(a.sun.direction, b.sun.direction) < sunTolerance;
}

void SkyPass::Describe(const gl::Program& program, const Atmosphere& atmosphere) {
    // The noise is the same for every atmosphere, so it is made once, on first use. It takes the
    // main unit, which is why photographs go to the second.
    if (!cloudNoise)
        cloudNoise.emplace(MakeCloudNoise(), Texture::Settings{.mipmaps = false});
    cloudNoise->Bind(UnitIndex(Unit::Main));

    const Sky& sky = atmosphere.sky;
    program.Set("uZenith", LightOf(sky.zenith, sky.brightness));
    program.Set("uHorizon", LightOf(sky.horizon, sky.brightness));
    program.Set("uGlow", LightOf(sky.glow, sky.brightness));
    program.Set("uCloudLight", LightOf(sky.cloudLight, sky.brightness));
    program.Set("uCloudShade", LightOf(sky.cloudShade, sky.brightness));
    program.Set("uCloudCover", sky.cloudCover);
    program.Set("uToSun", Normalized(atmosphere.sun.direction));
}

} // namespace engine
