/*
 * Checks when a picture of a model is asked for: a row outside its clipped list asks for nothing,
 * rows with the same key share one request, and a redraw asks anew. RunFrames lets the rows act,
 * then Waiting() gives the running total.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_model_picture.h"
#include "engine/ui/ui.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using namespace testing_support;

/// Pictures in a clipped list, with no renderer to take them: what is asked for stays waiting.
class ModelPictureRows : public SceneTest {
protected:
    ModelPictureRows() {
        list.clipMargin = 0;
        list.SetSize({400, 200});
    }

    UiModelPicture& AddRow(Vec2 position, const std::string& key) {
        UiRect& row = UiRect::Of(list.GetNode().AddChild("Row"));
        row.SetSize({100, 80});
        row.SetAnchoredPosition(position);
        UiModelPicture& picture = row.GetNode().AddComponent<UiModelPicture>();
        picture.Show(key, [](Node&) {});
        return picture;
    }

    Input input;
    Ui ui;
    ModelPictures pictures;
    UiRect& list = UiRect::Of(Canvas::Create("Canvas").GetNode().AddChild("List"));
};

TEST_F(ModelPictureRows, OnlyRowsThatCanBeSeenAskAndRowsOfOneModelShareItsPicture) {
    AddRow({0, 0}, "lug nut");
    AddRow({0, 40}, "lug nut");
    // At -400 the row lies wholly outside the list, which is 200 high, so only the shared lug nut
    // request waits.
    UiModelPicture& below = AddRow({0, -400}, "spinner");
    RunFrames(2);
    EXPECT_EQ(pictures.Waiting(), 1u);

    UiRect::Of(below).SetAnchoredPosition({150, 0});
    RunFrames(2);
    EXPECT_EQ(pictures.Waiting(), 2u);

    below.Show("spinner", [](Node&) {});
    // The earlier requests still count, so asking for the spinner again turns 2 into 3.
    below.Redraw();
    RunFrames(2);
    EXPECT_EQ(pictures.Waiting(), 3u) << "a forgotten picture is asked for again";
    EXPECT_FALSE(below.HasPicture());
}

} // namespace
} // namespace engine
