#pragma once

#include "bake/prelude.h"
#include "engine/math/geometry.h"
#include "engine/math/math_json.h"

namespace bake {

/// What fills a block, by its letter in the plan.
enum class District : char { Beachfront = 'B', Contest = 'C', Downtown = 'D', Houses = 'H', Park = 'P', Shops = 'S' };

/// The city as content describes it: a square grid of blocks with the sea to the west.
///
/// Everything is laid out on that grid, in plan space, where a `Vec2` is (x, z). `GroundAt` then gives the hill and
/// `Bend` curves the streets around the bay.
struct CityPlan {
    struct Hill {
        Vec2 centre;
        float radius = 1;
        float height = 0;

        void Describe(Fields& fields) {
            fields("centre", centre);
            fields("radius", radius);
            fields("height", height);
        }
    };

    struct Bay {
        float depth = 0; ///< metres by which the middle of the seafront gives way
        float reach = 1; ///< how far inland streets still follow it

        void Describe(Fields& fields) {
            fields("depth", depth);
            fields("reach", reach);
        }
    };

    static constexpr float kerbHeight = 0.15f;

    int seed = 1;
    float blockPitch = 110; ///< from the middle of one road to that of the next
    float roadWidth = 15;
    float pavementWidth = 4.5f;
    std::vector<std::string> blocks; ///< rows of letters parted by blanks, from north to south
    Hill hill;
    Bay bay;
    std::vector<Vec2> spawnPoints; ///< junctions, counted from the south-west; a car starts just north of each
    int parkedCars = 0;

    static CityPlan Read();

    int BlocksAcross() const { return static_cast<int>(blocks.size()); }
    /// From the middle of the city to the middle of its outermost roads.
    float HalfSize() const { return blockPitch * static_cast<float>(BlocksAcross()) / 2; }
    Vec2 Junction(Vec2 index) const { return index * blockPitch - HalfSize(); }
    /// Blocks are counted from the south-west.
    District DistrictAt(IVec2 block) const { return District{blocks[BlocksAcross() - 1 - block.y][2 * block.x]}; }
    /// From kerb to kerb.
    Rect BlockAt(IVec2 block) const { return Rect::At(Junction(block) + roadWidth / 2, Vec2(blockPitch - roadWidth)); }

    float GroundAt(Vec2 place) const;
    Vec3 Bend(Vec3 point) const;
    Vec3 InWorld(Vec2 place, float lift = 0) const { return Bend({place.x, GroundAt(place) + lift, place.y}); }
    bool TouchesHill(const Rect& area) const;
    /// Whether neither hill nor bay disturbs it, so that a few large triangles will do.
    bool IsPlain(const Rect& area) const { return !TouchesHill(area) && area.min.x >= bay.reach - HalfSize(); }

    void Describe(Fields& fields) {
        fields("seed", seed);
        fields("blockPitch", blockPitch);
        fields("roadWidth", roadWidth);
        fields("pavementWidth", pavementWidth);
        fields("blocks", blocks);
        fields("hill", hill);
        fields("bay", bay);
        fields("spawnPoints", spawnPoints);
        fields("parkedCars", parkedCars);
    }
};

} // namespace bake
