#pragma once

#include "bake/city/city_layout.h"
#include "bake/city/city_plan.h"
#include "bake/city/surfaces.h"
#include "bake/mesh/outline.h"
#include "engine/base/random.h"

namespace bake {

/// The city while it is being built.
struct CityWorks {
    explicit CityWorks(const CityPlan& plan) : plan(plan), random(plan.seed) {}

    const CityPlan& plan;
    Random random;
    ModelNode model{.name = "City"};
    MeshData collision;
    CityLayout layout;
    std::vector<Placement> plants;
    std::vector<Outline> footprints; ///< of the buildings, for the map
};

/// The heights between which a wall runs, and how it is painted. Its foot is darker, as if shaded by the ground.
struct WallSpan {
    float bottom = 0;
    float top = 0;
    Color color = colors::white;
    float footShade = 1;
};

/// One piece of the city that is drawn, or culled, as a whole. What is put on it is given in the current lot's
/// space: x runs along the street, z away from it and y up from the lot's level.
class Site {
public:
    Site(CityWorks& works, std::string name)
        : works(works), plan(works.plan), random(works.random), name(std::move(name)) {}
    Site(const Site&) = delete;
    /// Adds it to the city's model.
    ~Site();

    /// Begins a lot at a place of the plan, turned by `yaw` and level with the pavement at its point `levelAt`.
    void EnterLot(Vec2 corner, float yaw = 0, Vec2 levelAt = {});
    /// From here on, lot space is plan space.
    void LeaveLot() { lot = {}; }
    Vec2 InPlan(Vec2 place) const;

    void Add(Surface surface, MeshData mesh, Color color = colors::white);
    /// The corners go clockwise from the bottom left, as seen from the front.
    void Face(Surface surface, const std::array<Vec3, 4>& corners, Color color, const Rect& picture = {{0, 0}, {1, 1}},
              float footShade = 1);
    /// Seen from the side on which `left` is on the left.
    void Wall(Surface surface, Vec2 left, Vec2 right, const WallSpan& span, const Rect& picture = {{0, 0}, {1, 1}});
    /// Four walls and a top.
    void Block(Surface surface, const Rect& area, const WallSpan& span);
    /// The same with an underside, for what hangs out over the street.
    void Ledge(Surface surface, const Rect& area, const WallSpan& span);

    /// Follows the terrain, `lift` above the road. `shade` gives the colour at a place of the lot.
    void Ground(Surface surface, const Rect& area, float lift, const std::function<Color(Vec2)>& shade,
                const std::vector<float>& columns = {});
    void Ground(Surface surface, const Rect& area, float lift, Color color = colors::white);
    /// The same between two lines with equally many points; it faces up when the second lies left of the first.
    void Band(Surface surface, const Outline& right, float rightLift, const Outline& left, float leftLift,
              Color rightColor, Color leftColor);
    /// A soft round patch of shade or light.
    void Patch(Surface surface, Vec2 centre, Vec2 size, float lift);

    /// Stops cars.
    void Obstacle(const Rect& area, float height);
    /// An obstacle that the map shows.
    void Footprint(const Rect& area, float height);
    void Plant(const std::string& kind, Vec2 place);
    /// Facing the street when `yaw` is 0.
    Placement Place(const std::string& kind, Vec2 place, float yaw = 0, float lift = CityPlan::kerbHeight) const;
    void Prop(const std::string& kind, Vec2 place, float yaw = 0) {
        works.layout.props.push_back(Place(kind, place, yaw));
    }

    CityWorks& works;
    const CityPlan& plan;
    Random& random;

private:
    void AddGround(Surface surface, const std::vector<Outline>& rows,
                   const std::function<std::pair<float, Color>(size_t row, Vec2 place)>& liftAndColor);

    std::string name;
    Mat4 lot;
    std::map<Surface, MeshData> meshes; ///< in the world
};

Rect Grown(const Rect& area, float by);
/// Anticlockwise from its least corner.
Outline CornersOf(const Rect& area);
/// The colour with less light on it.
Color Shaded(Color color, float light);

} // namespace bake
