/*
 * Draws a view's meshes in batches, with one instanced call for each run of neighbours that share
 * mesh and style. `Draw` sorts the items and uploads one instance for each in that order, so a
 * position in the sorted list is also a position in the instance buffer. `StyleOf` reduces an item
 * to the material, reflection and shader features it needs, `DrawItems` compares these to find the
 * runs, and `Apply` sets the state when the style changes. The same path serves shadow maps, with
 * styles cut down to depth.
 */
#include "engine/render/pipeline/surface_pass.h"

#include "engine/render/gl/geometry_buffer.h"
#include "engine/render/gl/state.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

/// Three rows of the matrix, and the tint.
using Instance = std::array<Vec4, 4>;
// An instance takes four attributes, 4 to 7.
constexpr GLuint firstInstanceAttribute = 4;

constexpr float chromeSmoothness = 0.95f;
constexpr float lensSmoothness = 0.85f;

Feature ShadingOf(Look look) {
    switch (look) {
    case Look::Matte: return Feature::Matte;
    case Look::CarPaint:
    case Look::Candy:
    case Look::Detailed: return Feature::Coat;
    case Look::Glass: return Feature::Glass;
    case Look::Unlit: return Feature::Unlit;
    default: return Feature::Glossy;
    }
}

/// Chrome and lenses are shiny whatever their number says; above its usual value it still makes a difference.
float SmoothnessOf(const Material& material) {
    const float smoothness = Clamp01(material.smoothness);
    // A smoothness of 0.5 gives 0.95 here, and anything from about 0.53 upwards gives 1.
    if (material.look == Look::Chrome)
        return std::min(1.0f, smoothness * 2 * chromeSmoothness);
    return material.look == Look::Emissive ? std::max(smoothness, lensSmoothness) : smoothness;
}

Vec3 EmissionOf(const Material& material, const Lighting& lighting) {
    const float lit = material.emitsOnlyAtNight ? lighting.atmosphere.night : 1;
    return material.emission == colors::black ? Vec3(0) : LightOf(material.emission, material.emissionStrength * lit);
}

void Enable(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

// Shaders give premultiplied colour.
void SetBlending(const Material& material) {
    Enable(GL_BLEND, material.IsBlended());
    // The result is the picture times the source, plus the picture times one minus the source's
    // alpha. A source faded to zero leaves the picture as it was, and one with full alpha
    // multiplies it. The target's own alpha is kept.
    if (material.blend == Blend::Multiply)
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    else if (material.blend == Blend::Additive) // eases into white instead of clipping
        glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetRasteriser(const Material& material, Features features, bool mirrored) {
    const bool depthOnly = features.Has(Feature::DepthOnly);
    const bool projected = features.Has(Feature::Projected);

    Enable(GL_DEPTH_TEST, !material.alwaysOnTop);
    glDepthFunc(GL_LEQUAL);
    // Blended surfaces leave depth alone, so they do not hide what is drawn behind them later.
    glDepthMask(!material.IsBlended());

    // An outline culls front faces, even on a double-sided material, so that only the far side of
    // the mesh shows around the object.
    Enable(GL_CULL_FACE, material.outline > 0 || !(material.doubleSided || depthOnly || projected));
    glCullFace(material.outline > 0 ? GL_FRONT : GL_BACK);
    // A mirrored matrix reverses the winding of every triangle, so the other order counts as the
    // front.
    glFrontFace(mirrored ? GL_CCW : GL_CW);

    // Positive values push away from the viewer and negative ones pull closer. Shadow casters move
    // away from the light so that surfaces do not shade themselves; projections and decals move
    // forward to win against the surface they lie on.
    const float offset = depthOnly ? 1.5f : projected ? -2 : material.decal ? -1 : 0;
    Enable(GL_POLYGON_OFFSET_FILL, offset != 0);
    glPolygonOffset(offset, 4 * offset);
}

void SetUniforms(const gl::Program& program, const Material& material, const Lighting& lighting) {
    program.Set("uColor", Vec4(LightOf(material.color, std::max(material.brightness, 0.0f)), material.color.a));
    program.Set("uTiling", Vec4(material.tiling, material.offset));
    program.Set("uEmission", EmissionOf(material, lighting));
    program.Set("uSecondColor", LightOf(material.secondColor, 1));
    program.Set("uMetallic", material.look == Look::Chrome ? 1 : Clamp01(material.metallic));
    // The exponent doubles with every tenth of smoothness: 0 gives 2, 0.5 gives 64 and 1 gives
    // 2048.
    program.Set("uShininess", std::exp2(1 + 10 * SmoothnessOf(material)));
    program.Set("uDetail", material.detail);
    program.Set("uOutline", material.outline);
    program.Set("uCover", material.blend == Blend::Additive ? 0.0f : 1.0f);
}

} // namespace

void SurfacePass::Draw(const View& view, const Lighting& lighting, bool withSky) {
    const DrawList list(view);
    Upload(list, lighting);

    const auto items = list.Sorted();
    // The search relies on the items being sorted by queue. The sky comes after everything opaque,
    // so covered pixels are rejected by depth, and before decals and blended items, which need it
    // behind them.
    const size_t opaqueCount = std::ranges::lower_bound(items, Queue::Decal, {}, &DrawItem::queue) - items.begin();
    DrawItems(list, 0, opaqueCount, lighting);
    if (withSky)
        sky.DrawBackground(view, lighting.atmosphere);
    DrawItems(list, opaqueCount, items.size(), lighting);
    gl::ResetState();
}

SurfacePass::Style SurfacePass::StyleOf(const DrawItem& item, const View& view, const Lighting& lighting) {
    const Material& material = *item.material;
    const bool cutout = material.blend == Blend::Cutout;
    // Styles compare materials by address, so two materials with equal values still make separate
    // batches.
    Style style{.material = &material, .mirrored = item.mirrored};
    Features& features = style.features.Add(Feature::Cutout, cutout);
    // Shadows need nothing but depth. A texture matters only where a cutout has holes for the
    // light to pass.
    if (view.shadowCastersOnly) {
        features.Add(Feature::DepthOnly).Add(Feature::Textured, cutout && material.texture);
        return style;
    }

    const bool projected = item.queue == Queue::Projection;
    const Feature shading = projected ? Feature::Unlit : ShadingOf(material.look);
    features.Add(shading)
        .Add(Feature::Projected, projected)
        .Add(Feature::Textured, material.texture != nullptr)
        .Add(Feature::Blended, material.IsBlended());
    // Unlit items skip the lighting features and the reflection, so these cannot split their
    // batches.
    if (shading == Feature::Unlit)
        return style;

    const bool shadowed = lighting.shadowView.has_value();
    features.Add(Feature::Flakes, material.look == Look::Candy)
        .Add(Feature::Pattern, material.look == Look::Detailed)
        .Add(Feature::TwoSided, material.doubleSided)
        .Add(Feature::EmissionMap, material.emissionMap && EmissionOf(material, lighting) != Vec3(0))
        .Add(Feature::Shadows, shadowed)
        .Add(Feature::SoftShadows, shadowed && lighting.shadows == Light::Shadows::Soft)
        .Add(Feature::Lamps, lighting.LampsReach(item.bounds));
    // Chosen by the centre of the bounds, so copies of one mesh near different probes can end up
    // in different batches.
    if (shading != Feature::Matte)
        style.reflection = lighting.ReflectionAt(item.bounds.Center());
    return style;
}

void SurfacePass::Upload(const DrawList& list, const Lighting& lighting) {
    const ViewUniforms values(list.view, lighting);
    // This also binds the buffer to the general uniform target, which is where the next call
    // stores the data.
    glBindBufferBase(GL_UNIFORM_BUFFER, ShaderLibrary::viewBinding, uniforms.Name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof values, &values, GL_STREAM_DRAW);

    std::vector<Instance> placed;
    for (const DrawItem* item : list.Sorted()) {
        // The library keeps matrices by column, so transposing makes the rows accessible. The
        // fourth row of a placement is always 0, 0, 0, 1 and is not sent.
        const Mat4 rows = glm::transpose(item->matrix);
        placed.push_back({rows[0], rows[1], rows[2], item->tint == colors::white ? Vec4(1) : item->tint.ToLinear()});
    }
    glBindBuffer(GL_ARRAY_BUFFER, instances.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(placed) * GLsizeiptr{sizeof(Instance)}, placed.data(), GL_STREAM_DRAW);
}

void SurfacePass::DrawItems(const DrawList& list, size_t first, size_t end, const Lighting& lighting) {
    const auto items = list.Sorted();
    // Empty at the start of each call, so the first batch always sets everything. The second half
    // of `Draw` needs this, as the sky has changed program and state by then.
    Style applied;
    while (first < end) {
        const Mesh& mesh = *items[first]->mesh;
        const Style style = StyleOf(*items[first], list.view, lighting);
        size_t next = first + 1;
        // With items A, A, B of one mesh, the first round draws two instances from 0 and the
        // second draws one from 2.
        while (next < end && items[next]->mesh == &mesh && StyleOf(*items[next], list.view, lighting) == style)
            ++next;

        if (std::exchange(applied, style) != style)
            Apply(style, lighting);
        DrawInstances(mesh, first, next - first);
        first = next;
    }
}

void SurfacePass::Apply(const Style& style, const Lighting& lighting) {
    const Material& material = *style.material;
    SetUniforms(shaders.Use(shaders::Surface(), style.features), material, lighting);
    SetBlending(material);
    SetRasteriser(material, style.features, style.mirrored);

    // `StyleOf` adds these features only if the texture exists, so the pointers need no check
    // here.
    if (style.features.Has(Feature::Textured))
        material.texture->Bind(UnitIndex(Unit::Main));
    if (style.features.Has(Feature::EmissionMap))
        material.emissionMap->Bind(UnitIndex(Unit::Second));
    if (style.reflection) {
        // A base coat is never a mirror: that is the clear coat's part.
        const float baseCoat = style.features.Has(Feature::Coat) ? 0.7f : 1;
        // The sharp unit gets the mirror picture whatever the material. Under a coat, even
        // smoothness 1 drops to 0.7 for the rough unit, which selects level 2.
        style.reflection->Bind(Unit::Sharp, 1);
        style.reflection->Bind(Unit::Rough, SmoothnessOf(material) * baseCoat);
    }
}

void SurfacePass::DrawInstances(const Mesh& mesh, size_t first, size_t count) {
    const gl::GeometryBuffer& buffer = mesh.Buffer();
    buffer.Bind();
    // The attribute pointers below refer to the buffer bound at that moment, so this has to follow
    // the mesh's own binding.
    glBindBuffer(GL_ARRAY_BUFFER, instances.Name());
    for (GLuint i = 0; i < std::tuple_size_v<Instance>; ++i) {
        glEnableVertexAttribArray(firstInstanceAttribute + i);
        glVertexAttribDivisor(firstInstanceAttribute + i, 1);
        // The batch starts where the pointers do: an instance is 64 bytes, so for `first` 2 the
        // rows begin at byte 128 and the tint at 176.
        glVertexAttribPointer(firstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(first * sizeof(Instance) + i * sizeof(Vec4)));
    }
    buffer.Draw(0, mesh.Data().TriangleCount() * 3, static_cast<int>(count));
}

} // namespace engine
