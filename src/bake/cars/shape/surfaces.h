#pragma once

#include "bake/mesh/cutting.h"
#include "bake/mesh/editing.h"
#include "bake/mesh/shapes.h"

#include <map>

namespace bake {

enum class Finish {
    Paint,
    SecondPaint,
    Glass,
    Chrome,
    Aluminum,
    ClearLens,
    Lens, ///< coloured by its vertices, as are those below
    Dull, ///< rubber, cloth, wood and the underside
    Upholstery,
    Badge,
};

namespace tints {
inline constexpr Color gap = Color::Rgb(0x08080a);
inline constexpr Color rubber = Color::Rgb(0x1a1a1c);
inline constexpr Color underseal = Color::Rgb(0x38383c);
} // namespace tints

/// Some part of a car, sorted by what it is made of.
struct Surfaces {
    std::map<Finish, MeshData> meshes;

    MeshData& operator[](Finish finish) { return meshes[finish]; }

    void Add(Finish finish, const MeshData& mesh) { meshes[finish].Append(mesh); }
    /// On both sides of the car.
    void AddPair(Finish finish, const MeshData& right) { Add(finish, Symmetric(right)); }
    void Add(const Surfaces& other) {
        for (const auto& [finish, mesh] : other.meshes)
            Add(finish, mesh);
    }

    Surfaces Changed(const std::function<MeshData(const MeshData&)>& change) const {
        Surfaces changed;
        for (const auto& [finish, mesh] : meshes)
            changed[finish] = change(mesh);
        return changed;
    }
};

} // namespace bake
