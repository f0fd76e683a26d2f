#include "bake/cars/parts/bed_stack.h"

namespace bake {
namespace {

constexpr Vec2 frameSize{0.84f, 1.7f};
constexpr float layerThickness = 0.024f;
constexpr float stackFoot = 0.572f;

struct Layer {
    const char* pivot;
    Vec2 hinge; ///< from the middle of the frame, in shares of its size
    float upAngle;
};

constexpr Layer layers[] = {
    {"BACK", {0, 0.5f}, -32}, {"LEFT", {-0.5f, 0}, 42}, {"RIGHT", {0.5f, 0}, 42}, {"BACK", {0, 0.5f}, -28}};

} // namespace

ModelNode& AddBedStack(ModelNode& car, float frontZ, float rearZ, const Palette& palette) {
    const Vec3 foot(0, stackFoot, (frontZ + rearZ) / 2);
    const Quat zUp = FromEuler({-90, 0, 0});
    ModelNode* node = &car.AddChild("bed stack", foot);
    node->rotation = zUp;

    Vec3 middle; // of the next frame, in the space of `node`
    float height = 0;
    for (int number = 1; const Layer& layer : layers) {
        const Vec3 hinge(layer.hinge * frameSize, 0);
        node = &node->AddChild(fmt::format("BED_LAYER-{}", number++), middle + hinge);
        node->extras =
            Json::Members{{"role", "bedLayer"}, {"pivot", layer.pivot}, {"upAngle", layer.upAngle}, {"downAngle", 0}};
        node->AddPart("frame_model", MakeBedFrame(), palette.Of(Finish::Chrome)).position = -hinge;
        node->AddPart("bed_rams", MakeBedRams(), palette.Of(Finish::Chrome)).position = -hinge;
        middle = Vec3(0, 0, layerThickness) - hinge;
        height += layerThickness;
    }

    ModelNode& spinner = node->AddChild("spiner", middle);
    spinner.extras["role"] = "bedSpinner";
    ModelNode& carrier = spinner.AddChild("bed carrier", glm::conjugate(zUp) * -(foot + axis::up * height));
    carrier.rotation = glm::conjugate(zUp);
    return carrier;
}

MeshData MakeBedFrame() {
    Polyline edge;
    for (const Vec2 corner : Rectangle(frameSize))
        edge.emplace_back(corner, 0);
    const Outline bar = Rectangle({0.05f, layerThickness - 0.003f});
    return Merged({Sweep(bar, edge, {.up = axis::forward, .path = Ends::Closed}),
                   Box({}, {frameSize.x, 0.12f, layerThickness - 0.006f})});
}

MeshData MakeBedRams() {
    const Vec3 corner(frameSize / 2.0f - 0.03f, 0);
    return Symmetric(Merged({Cylinder({0.06f, 0.06f, 0}, corner, 0.01f, 6),
                             Cylinder({0.06f, -0.06f, 0}, corner * Vec3(1, -1, 1), 0.01f, 6)}));
}

} // namespace bake
