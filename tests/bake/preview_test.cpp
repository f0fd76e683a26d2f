#include "bake/preview/preview.h"
#include "engine/assets/model_data.h"
#include "support/matchers.h"
#include "support/shapes.h"

namespace bake {
namespace {

using namespace engine;
using namespace testing_support;

TEST(Preview, ShowsTheModelAndNamesOneThatIsMissing) {
    ModelData model;
    model.root.AddPart("Body", Ball()->Data(), {.look = Look::CarPaint, .color = {0.8f, 0, 0}, .metallic = 0.6f})
        .scale = {1, 0.6f, 2.6f};
    const TemporaryFolder folder;
    WriteFile(folder.path / "Cars/Egg.glb", model.ToGlb());

    const Image sheet = DrawPreview(folder.path, "Cars/Egg");
    const auto red = std::ranges::count_if(sheet.Pixels(), [](Pixel pixel) { return pixel.r > 2 * pixel.g + 20; });
    EXPECT_GT(red, sheet.Width() * sheet.Height() / 10);
    EXPECT_THAT([&] { DrawPreview(folder.path, "Cars/Ghost"); }, FailsWith("Cars/Ghost"));
}

} // namespace
} // namespace bake
