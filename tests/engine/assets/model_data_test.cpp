/*
 * Builds a small two-wheeled model in code and checks that it survives being written as binary
 * glTF and read again. Triangle supplies the mesh and Cart the model that the file tests share.
 * The bytes from ToGlb go back through FromGlb, through tinygltf as an independent reader, and
 * through FromGlb again after single bytes were overwritten.
 */
#include "engine/assets/model_data.h"
#include "support/matchers.h"

#include <tiny_gltf.h>

namespace engine {
namespace {

using testing_support::IsNear;

MeshData Triangle() {
    MeshData mesh{.positions = {{1, 0, 0}, {1, 1, 0}, {2, 0, 0}},
                  .uvs = {{0, 0}, {0, 1}, {0.25f, 0}},
                  .uvs2 = {{1, 0}, {0, 0.5f}, {0, 0}},
                  .colors = {Vec4(1), Vec4(0), {1, 0, 0, 1}},
                  .triangles = {0, 1, 2}};
    mesh.RecalculateNormals();
    return mesh;
}

ModelData Cart() {
    ModelData model{{.name = "Cart"}};
    ModelNode& wheel =
        model.root.AddPart("Left", Triangle(), {.name = "Rim", .look = Look::Chrome, .texture = "Spokes"});
    wheel.position = {1, 2, 3};
    wheel.rotation = FromEuler({10, 20, 30});
    wheel.AddCoarser(30, Triangle());
    wheel.AddCoarser(90, {});
    // The copy comes last, so it carries the position, rotation and coarser levels set above.
    model.root.children.emplace_back(wheel).name = "Right";
    return model;
}

TEST(MeshData, FacesOutwardAfterMirroringAndFillsInWhatAnAppendedMeshLacks) {
    MeshData mesh{.positions = {{0, 0, 0}}};
    // Scaling x by -2 mirrors the triangle, which reverses its winding. Append has to turn the
    // indices around too, or the normals recalculated below would point opposite to the carried
    // ones.
    mesh.Append(Triangle(), Compose({}, FromEuler({0, 30, 0}), {-2, 1, 1}));
    ASSERT_TRUE(mesh.IsValid());
    // Vertex 0 came without a color and is filled in with white once the appended mesh brings
    // colors.
    EXPECT_EQ(mesh.colors[0], Vec4(1));

    const Vec3 carried = mesh.normals[1];
    EXPECT_THAT(carried, IsNear(FromEuler({0, 30, 0}) * axis::back));
    mesh.RecalculateNormals();
    EXPECT_THAT(mesh.normals[1], IsNear(carried));
}

TEST(ModelData, ComesBackFromItsFileAsItWas) {
    const ModelData original = Cart();
    const Bytes file = original.ToGlb();
    const ModelData read = ModelData::FromGlb(file);

    const ModelNode& wheel = *read.root.Find("Left");
    EXPECT_TRUE(*wheel.mesh == Triangle());
    EXPECT_TRUE(wheel.material == original.root.Find("Left")->material);
    EXPECT_TRUE(wheel.Matrix() == original.root.Find("Left")->Matrix());
    // This compares pointers: after reading, both wheels share one mesh.
    EXPECT_EQ(wheel.mesh, read.root.Find("Right")->mesh);
    // Equal bytes also cover what is not compared above, such as the coarser levels.
    EXPECT_EQ(read.ToGlb(), file);
}

TEST(ModelData, IsRightHandedGltfToAnotherReader) {
    const Bytes file = Cart().ToGlb();
    tinygltf::Model model;
    std::string problems;
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromMemory(&model, &problems, &problems, file.data(), file.size()))
        << problems;

    EXPECT_EQ(problems, "");
    // The file negates x, so 1 becomes -1. The triangle's x range of 1 to 2 likewise becomes -2 to
    // -1, hence the minimum of -2 below.
    EXPECT_THAT(model.nodes.at(0).translation, testing::ElementsAre(-1, 2, 3));
    const int positions = model.meshes.at(0).primitives.at(0).attributes.at("POSITION");
    EXPECT_THAT(model.accessors.at(positions).minValues, testing::ElementsAre(-2, 0, 0));
}

TEST(ModelData, ADamagedFileIsRefusedOrStillSafeToDraw) {
    const Bytes file = Cart().ToGlb();
    EXPECT_THROW(ModelData::FromGlb(std::span(file).first(file.size() - 1)), Error);

    for (size_t i = 0; i < file.size(); i += 3) {
        Bytes damaged = file;
        // A digit can change a number in the JSON part and leave the syntax intact, so some damage
        // gets past the parser to the checks behind it.
        damaged[i] = '9';
        try {
            const ModelData model = ModelData::FromGlb(damaged);
            for (const ModelNode& node : model.root.children)
                EXPECT_TRUE(!node.mesh || node.mesh->IsValid());
        } catch (const std::exception&) {
        }
    }
}

} // namespace
} // namespace engine
