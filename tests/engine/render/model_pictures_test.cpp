/*
 * Checks the queue that turns models into small pictures. Ask hands out a picture object at once,
 * and a later TakeWaiting stages the model, draws it and fills in that same object, so nothing is
 * in it until then. The fixture counts how often a model was staged, which shows whether a picture
 * was taken anew or reused. The last tests cover copies of nodes that already stand in the scene,
 * and sittings, which keep their model for repeated pictures.
 */
#include "engine/platform/window.h"
#include "engine/render/model_pictures.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "support/scene_test.h"
#include "support/shapes.h"

namespace engine {
namespace {

using namespace testing_support;

constexpr IVec2 size{64, 48};

class ModelPicturesTest : public SceneTest {
protected:
    ModelPicturesTest() { renderer.drawing = false; }

    /// Stages a ball of that material, and counts how often it was staged.
    ModelPictures::Stage Ball(Material material = {.look = Look::Matte, .color = {0.8f, 0.2f, 0.2f}}) {
        // The stage is run later, from TakeWaiting, so it holds its material by value. It also
        // holds the fixture, whose counter it raises, and must not be run after the fixture is
        // gone.
        return [this, material](Node& stand) {
            ++staged;
            stand.AddChild("Ball").AddComponent<MeshRenderer>(testing_support::Ball(), material.Copy());
        };
    }

    // Needs a picture that has a texture, which a picture that was taken may still lack.
    static Image PictureOf(const ModelPictures::Picture& picture) { return picture.texture->Read(); }

    Window window{{.size = {320, 200}, .offscreen = true}};
    Renderer renderer{window};
    ModelPictures pictures;
    int staged = 0;
};

TEST_F(ModelPicturesTest, AModelFillsItsPictureLitOnAClearGround) {
    const auto picture = pictures.Ask("ball", size, Ball());
    EXPECT_FALSE(picture->taken);
    pictures.TakeWaiting(1);

    ASSERT_TRUE(picture->taken);
    ASSERT_TRUE(picture->texture);
    const Image image = PictureOf(*picture);
    EXPECT_EQ(image.Size(), size);
    const Color middle = image.Get(size.x / 2, size.y / 2);
    // Full alpha where the model is and none at the border shows that it was drawn on a
    // transparent ground.
    EXPECT_GT(middle.a, 0.99f);
    EXPECT_GT(middle.r, middle.g + 0.1f);
    // Framed to fill, whatever its size in the world: the ball takes most of the height, and none of it is cut off.
    int covered = 0;
    for (int y = 0; y < size.y; ++y)
        covered += image.Get(size.x / 2, y).a > 0.5f;
    // Of the 48 pixels in the middle column, more than 48 * 3 / 5 = 28 must be covered.
    EXPECT_GT(covered, size.y * 3 / 5);
    for (const IVec2 edge : {IVec2(0, 0), IVec2(size.x / 2, 0), IVec2(size.x / 2, size.y - 1), IVec2(0, size.y / 2)})
        EXPECT_EQ(image.Get(edge.x, edge.y).a, 0) << edge.x << ", " << edge.y;
}

TEST_F(ModelPicturesTest, EachKeyAndSizeIsTakenOnceUntilItsKeyIsForgotten) {
    const auto first = pictures.Ask("ball", size, Ball());
    pictures.TakeWaiting(1);
    // The same object comes back, not an equal one, and the stage passed along is never run: the
    // count stays at 1 even after another TakeWaiting.
    EXPECT_EQ(pictures.Ask("ball", size, Ball()), first);
    pictures.TakeWaiting(1);
    EXPECT_EQ(staged, 1);

    const auto larger = pictures.Ask("ball", size * 2, Ball());
    pictures.TakeWaiting(1);
    EXPECT_NE(larger, first);
    EXPECT_EQ(staged, 2);

    // Forgetting goes by key alone and so reaches both sizes. Those who still hold the old
    // pictures learn of it by the flag and have to ask again.
    pictures.Forget("ball");
    EXPECT_TRUE(first->forgotten);
    EXPECT_TRUE(larger->forgotten);
    const auto again = pictures.Ask("ball", size, Ball());
    EXPECT_NE(again, first);
    pictures.TakeWaiting(1);
    EXPECT_EQ(staged, 3);
    EXPECT_TRUE(again->taken);
}

TEST_F(ModelPicturesTest, AFrameTakesWhatItsTimeAllowsButAlwaysOne) {
    for (int i = 0; i < 5; ++i)
        pictures.Ask(fmt::format("ball {}", i), size, Ball());
    // A budget of zero still takes one picture, so the queue gets shorter on every call, here from
    // 5 to 4. The large budget then takes the rest in one go.
    pictures.TakeWaiting(0);
    EXPECT_EQ(pictures.Waiting(), 4u);
    pictures.TakeWaiting(60);
    EXPECT_EQ(pictures.Waiting(), 0u);
    EXPECT_EQ(staged, 5);
}

TEST_F(ModelPicturesTest, WhatOnlyGlowsStillShowsAndNothingToSeeGivesNoPicture) {
    // Additive light hides nothing behind it, yet the picture must come out opaque enough to be
    // seen on its own.
    const auto glowing =
        pictures.Ask("glow", size, Ball({.look = Look::Unlit, .color = {1, 0.6f, 0.2f}, .blend = Blend::Additive}));
    const auto empty = pictures.Ask("empty", size, [](Node&) {});
    pictures.TakeWaiting(60);

    ASSERT_TRUE(glowing->texture);
    const Color middle = PictureOf(*glowing).Get(size.x / 2, size.y / 2);
    EXPECT_GT(middle.a, 0.9f);
    EXPECT_GT(middle.r, 0.9f);
    // Taken without a texture means that there was nothing to see. A caller has to check both, or
    // it would wait for a picture that never comes.
    EXPECT_TRUE(empty->taken);
    EXPECT_FALSE(empty->texture);
}

TEST_F(ModelPicturesTest, ACopyShowsTheMeshesAloneAndItsKeyFollowsWhatTheyShow) {
    Node& group = Node::Create("Group");
    group.SetPosition({40, 0, 0});
    Node& part = group.AddChild("Part", {0, 1, 0});
    MeshRenderer& mesh = part.AddComponent<MeshRenderer>(testing_support::Ball(), Material{}.Copy());
    // The look is a text that can serve as a key. It must depend only on what shows: moving the
    // part within the group changes it, and moving the part back gives the first text again.
    const std::string look = ModelPictures::LookOf(group);

    group.SetPosition({0, 5, 0});
    EXPECT_EQ(ModelPictures::LookOf(group), look) << "where the group stands is not what it shows";
    part.SetLocalPosition({0, 2, 0});
    EXPECT_NE(ModelPictures::LookOf(group), look);
    part.SetLocalPosition({0, 1, 0});
    EXPECT_EQ(ModelPictures::LookOf(group), look);
    // A new material is put in place of the old one, so the text has to follow the mesh's present
    // material.
    mesh.material = Material{.look = Look::Chrome}.Copy();
    EXPECT_NE(ModelPictures::LookOf(group), look);

    const auto copy = pictures.Ask("copy", size, ModelPictures::CopyOf(group));
    pictures.TakeWaiting(1);
    EXPECT_TRUE(copy->texture);
    group.DestroyNow();
    const auto ofNothing = pictures.Ask("gone", size, ModelPictures::CopyOf(group));
    pictures.TakeWaiting(1);
    EXPECT_TRUE(ofNothing->taken);
    EXPECT_FALSE(ofNothing->texture);
}

TEST_F(ModelPicturesTest, ASittingModelIsTakenAgainEachTimeAndLeavesWithItsSitting) {
    auto sitting = pictures.Seat(Ball());
    sitting->Ask(size, {.yaw = 0});
    pictures.TakeWaiting(0);
    ASSERT_TRUE(sitting->Shown().texture);
    // Kept as a bare address, only to compare with the one after the second picture.
    const Texture* texture = sitting->Shown().texture.get();
    sitting->Ask(size, {.yaw = 90});
    pictures.TakeWaiting(0);
    EXPECT_EQ(sitting->Shown().texture.get(), texture) << "drawn again into the same picture";
    // Unlike a picture asked for by key, a sitting stages its model once and only turns it for
    // each new view.
    EXPECT_EQ(staged, 1);

    // Inactive nodes are counted too, so the model is found even if it is switched off between
    // pictures.
    EXPECT_EQ(SceneTree::Get().FindAll<MeshRenderer>(Inactive::Include).size(), 1u);
    sitting = nullptr;
    // Letting go of the sitting removes its model, and a frame has to pass before it is gone from
    // the scene.
    RunFrames();
    EXPECT_TRUE(SceneTree::Get().FindAll<MeshRenderer>(Inactive::Include).empty());
}

} // namespace
} // namespace engine
