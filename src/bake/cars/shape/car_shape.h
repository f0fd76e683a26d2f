#pragma once

#include "bake/mesh/outline.h"
#include "engine/math/math_json.h"

/// The `shape` of a car's file. All of it describes the right half, in metres and in the car's own space.
namespace bake {

inline constexpr float tireRadius = 0.31f; ///< also the height of the wheels' centres, fully dropped

/// The side from which something is drawn onto the body: as (z, y), as (x, z), or as (x, y) at either end.
enum class View { Side, Top, Front, Rear };

/// A line of bright trim.
struct Strip {
    View view = View::Side;
    Outline points;                       ///< joined smoothly
    Curve width = Curve::Constant(0.02f); ///< over the way along, from 0 to 1

    void Describe(Fields& fields);
};

enum class LampKind { Head, Tail, Reverse, Indicator, Reflector };

struct LampShape {
    LampKind kind = LampKind::Head;
    Vec2 at;
    Vec2 size{0.14f};
    float corner = 1;     ///< radius; a large one makes the lamp round
    float bezel = 0.014f; ///< width of the chrome around it
    float out = 0.02f;    ///< how far it stands proud of the body
    float dome = 0.018f;  ///< how far the lens bulges
    float pod = 0;        ///< length of a painted fairing behind it, which also hoods it

    void Describe(Fields& fields);
};

/// A framed opening with bars across it. One with x = 0 spans the car.
struct GrilleShape {
    Vec2 at;
    Vec2 size;
    float corner = 0.03f;
    std::array<int, 2> bars{}; ///< upright ones, and level ones
    float barWidth = 0.008f;
    float frame = 0.022f;
    float out = 0.012f;
    bool bright = false; ///< backed with brushed metal instead of darkness

    void Describe(Fields& fields);
};

struct BumperShape {
    float y = 0.33f;
    float height = 0.11f;
    float out = 0.05f;
    float wrap = 0.4f;                ///< how far it reaches along the side
    Curve swell = Curve::Constant(1); ///< scales its height, from the middle at 0 to its tip at 1
    std::vector<float> guards;        ///< x of each upright guard
    std::vector<float> bullets;       ///< x of each pointed one
    bool rubberStrip = false;

    void Describe(Fields& fields);
};

/// The nose or the tail.
struct EndShape {
    float z = 0;
    Vec3 rounding{0.08f, 0.05f, 0.08f}; ///< how much width, height and length its edge takes
    Curve plan;                         ///< how far it juts out, by x
    Curve profile;                      ///< and by y
    Curve relief;                       ///< raises the bonnet or the boot lid, by x
    float lidWidth = 0.68f;             ///< x of that lid's edge
    BumperShape bumper;
    std::vector<GrilleShape> grilles;
    std::vector<LampShape> lamps;
    Vec2 plate{0.3f, 0.13f}; ///< its height, and how far it stands out

    float Direction() const { return Sign(z); }
    void Describe(Fields& fields);
};

struct ArchShape {
    float top = 0.6f;
    float halfLength = 0.41f;
    float squareness = 2.6f; ///< 2 is an ellipse
    float sweep = 0;         ///< how far its rear edge trails at the sill
    float flare = 0.018f;    ///< how far the panel swells around it

    void Describe(Fields& fields);
};

/// The panels below the windows. Curves run along z unless they say otherwise.
struct BodyShape {
    Curve halfWidth;
    Curve sill;
    Curve shoulder; ///< the top of the wings and doors
    Curve crown;    ///< how far the middle rises above the shoulder
    Curve fin;      ///< how far a fin does
    Curve flank;    ///< how far the side lies inside `halfWidth`, from the sill at 0 to the shoulder at 1
    Vec2 shoulderRounding{0.07f, 0.05f};
    ArchShape frontArch;
    ArchShape rearArch;
    bool brightArches = false;
    std::vector<float> doors; ///< z of their edges, from the front
    Curve accentTop;          ///< the sides wear the second colour between these two
    Curve accentBottom;

    void Describe(Fields& fields);
};

/// The cabin as seen from above, at one height.
struct CabinPlan {
    float front = 0;
    float frontBow = 0.15f; ///< how far the corners lie behind the middle
    float rear = 0;
    float rearBow = 0.12f;
    float halfWidth = 0.8f;

    void Describe(Fields& fields);
};

enum class RoofStyle { Steel, Landau, Sliding, Folded };

struct CabinShape {
    CabinPlan base;
    CabinPlan top;
    float height = 1.3f;
    float roll = 0.05f;         ///< depth of the roof's rounded edge
    Vec2 crown{0.035f, 0.035f}; ///< how far the roof falls to its sides, and to its ends
    float frontPillar = 0.05f;  ///< width
    Vec2 sideGlassEnd;          ///< z at the bottom, and at the top
    Vec2 rearPillar{0.08f};     ///< how far it reaches around into the rear window, at the bottom and at the top
    std::vector<Vec3> posts;    ///< across the side glass: z at the bottom, z at the top, and width
    std::vector<RoofStyle> roofs{RoofStyle::Steel}; ///< more than one makes them variants
    Color cloth = Color::Rgb(0x1c1b1d);             ///< of a roof that is not all steel

    bool IsConvertible() const { return std::ranges::count(roofs, RoofStyle::Folded) > 0; }
    void Describe(Fields& fields);
};

struct InteriorShape {
    float dash = 0.5f;          ///< z of its face
    std::vector<float> benches; ///< z of their backs
    Color color;
    Color pleats;

    void Describe(Fields& fields);
};

enum class Extra { Skirts, LongSkirts, Visor, Cooler, SpareWheel, Scoop, HalfOpenWindows };

struct CarShape {
    float wheelbase = 3;
    float halfTrack = 0.82f;
    BodyShape body;
    EndShape nose;
    EndShape tail;
    CabinShape cabin;
    InteriorShape interior;
    std::vector<Strip> trim;
    std::vector<Strip> seams;                 ///< shut lines besides those of doors and lids; their points are corners
    std::vector<std::vector<Strip>> moldings; ///< variants
    std::vector<std::vector<GrilleShape>> grills; ///< variants
    std::vector<Extra> extras;                    ///< variants, each in the list of its kind
    Vec2 badge;                                   ///< (z, y) of the model's name
    std::optional<Vec4> popUpLamps;               ///< the lid: x and z of its inner rear corner, width, and length
    std::optional<float> bedFront;                ///< z at which a dancing bed begins

    float AxleZ(const EndShape& end) const { return end.Direction() * wheelbase / 2; }
    void Describe(Fields& fields);
};

} // namespace bake
