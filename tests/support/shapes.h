/*
 * Builds simple meshes and puts them into the scene as nodes with a renderer. Ball makes a mesh
 * that can be handed to Place, and PlaceGround uses Place itself for one large quad.
 */
#pragma once

#include "engine/render/drawables/mesh_renderer.h"
#include "engine/scene/node.h"

/// Things to draw, for tests and benchmarks.
namespace testing_support {

/// Of radius 1, with `4 * rings * rings` triangles.
inline std::shared_ptr<engine::Mesh> Ball(uint32_t rings = 24) {
    engine::MeshData data;
    // The last column repeats the positions of the first with u = 1 instead of 0, so a texture can
    // close around the ball. With 24 rings that makes 49 columns and 48 * 24 = 1152 quads, or 2304
    // triangles.
    const uint32_t columns = 2 * rings + 1;
    for (uint32_t ring = 0; ring <= rings; ++ring) {
        for (uint32_t column = 0; column < columns; ++column) {
            const engine::Vec2 uv(column / (columns - 1.0f), static_cast<float>(ring) / rings);
            const auto here = static_cast<uint32_t>(data.positions.size());
            data.positions.push_back(engine::FromEuler({90 - 180 * uv.y, 360 * uv.x, 0}) * engine::axis::forward);
            data.uvs.push_back(uv);
            // A quad reaches back to the previous column and ring, so the first of each adds none.
            if (ring > 0 && column > 0)
                data.AddQuad(here, here - 1, here - 1 - columns, here - columns);
        }
    }
    // On a ball of radius 1 around the origin, each position is also its unit normal.
    data.normals = data.positions;
    return std::make_shared<engine::Mesh>(std::move(data));
}

inline engine::MeshRenderer& Place(std::shared_ptr<engine::Mesh> mesh, const engine::Material& material,
                                   engine::Vec3 position, float scale = 1) {
    engine::Node& node = engine::Node::Create("Shape");
    node.SetPosition(position);
    node.SetLocalScale(engine::Vec3(scale));
    return node.AddComponent<engine::MeshRenderer>(std::move(mesh), material.Copy());
}

inline engine::MeshRenderer& PlaceGround(engine::Color color = {0.5f, 0.5f, 0.5f}) {
    engine::MeshRenderer& ground = Place(engine::Mesh::Quad(), {.look = engine::Look::Matte, .color = color}, {}, 2000);
    ground.GetNode().SetEulerAngles({90, 0, 0});
    return ground;
}

} // namespace testing_support
