#include "bake/fonts/fonts.h"
#include "bake/texture/canvas.h"
#include "bake/texture/noise.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

float Ink(const Image& image) {
    float ink = 0;
    for (const Pixel pixel : image.Pixels())
        ink += pixel.a / 255.0f;
    return ink;
}

TEST(Canvas, CoversTheAreaOfAShapeWithoutDarkFringes) {
    Canvas canvas({64, 64});
    canvas.FillCircle({0, 20.3f}, 10, colors::white);
    canvas.FillOutline({{30, 5}, {50, 5}, {30, 25}}, colors::white);
    canvas.Stroke({{20, 40}, {40, 40}, {40, 55}}, 2, colors::white);
    const Image image = canvas.ToImage();

    EXPECT_NEAR(Ink(image), 50 * pi + 200 + 73, 5);
    for (const Pixel pixel : image.Pixels())
        ASSERT_TRUE(pixel.a == 0 || pixel.r == 255);
}

TEST(Canvas, ShrinksTextToItsWidth) {
    Canvas canvas({200, 40});
    canvas.Text(Font(ReadFile(FontFile("Fonts/TextBold"))), "BOULEVARD", {100, 20}, {.maxWidth = 96}, colors::white);
    const Image image = canvas.ToImage();

    EXPECT_GT(Ink(image), 200);
    EXPECT_EQ(Ink(image.Cropped({50, 10}, {100, 20})), Ink(image));
}

TEST(Noise, TilesAndVaries) {
    const Noise noise;
    EXPECT_NEAR(noise.At({0.9999f, 0.3f}), noise.At({0, 0.3f}), 0.01f);
    EXPECT_NE(noise.At({0.5f, 0.3f}), noise.At({0, 0.3f}));
}

} // namespace
} // namespace bake
