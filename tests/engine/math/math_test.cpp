/*
 * Checks the maths layer against values that can be worked out by hand: rotations, rounding and
 * angle helpers, damping, colours, curves, splines and boxes. The tests share no state and can run
 * in any order. Where a result has no single right form, as with Euler angles, the test converts
 * back and compares the outcome. The one random sequence starts from a fixed seed, so a failure
 * there can be repeated.
 */
#include "engine/base/random.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/geometry.h"
#include "engine/math/spline.h"
#include "support/matchers.h"

namespace engine {
namespace {

using namespace testing_support;

TEST(Rotations, AreLeftHandedAndApplyZThenXThenY) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * axis::forward, IsNear(axis::right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * axis::forward, IsNear(axis::down));
    // Tells the order of the axes apart: the turn about Z takes right to up, the one about X takes
    // up to forward, and the one about Y takes forward back to right.
    EXPECT_THAT(FromEuler({90, 90, 90}) * axis::right, IsNear(axis::right));
    EXPECT_NEAR(SignedAngle(axis::forward, axis::left, axis::up), -90, 1e-3f);
}

TEST(Rotations, SurviveEulerAnglesAlsoStraightUpAndDown) {
    Random random(3);
    for (int i = 0; i < 300; ++i) {
        // One pitch in three is exactly 90 or -90 degrees, where yaw and roll turn about the same
        // axis and many angle triples mean one rotation. That is why rotations are compared below,
        // not angles.
        const float pitch = i % 3 == 0 ? 90.0f * Sign(random.Range(-1.0f, 1.0f)) : random.Range(-400.0f, 400.0f);
        const Quat rotation = FromEuler({pitch, random.Range(-400.0f, 400.0f), random.Range(-400.0f, 400.0f)});
        const Vec3 angles = ToEuler(rotation);
        ASSERT_LT(Angle(FromEuler(angles), rotation), 0.05f);
        ASSERT_TRUE((Bounds{Vec3(0), Vec3(359.99999f)}).Contains(angles));
    }
}

TEST(Rotations, HaveAnAnswerForDegenerateDirections) {
    EXPECT_EQ(LookRotation({}), Quat());
    EXPECT_THAT(LookRotation(axis::up) * axis::forward, IsNear(axis::up));
    EXPECT_THAT(FromToRotation(axis::up, axis::down) * axis::up, IsNear(axis::down));
    EXPECT_EQ(Angle(Vec3(), axis::left), 0);
}

TEST(Numbers, RoundHalvesToEvenAndFoldAngles) {
    // Halves go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. A value too large for an
    // int ends at INT_MAX, and NAN gives 0.
    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(-2.5), RoundToInt(1e20), RoundToInt(NAN)}),
                testing::ElementsAre(0, 2, -2, INT_MAX, 0));
    // In float, 360 - 1e-9 rounds to 360 itself, which lies outside the half-open range and has to
    // come out as 0.
    EXPECT_EQ(Repeat(-1e-9f, 360), 0);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(MoveTowardsAngle(350, 10, 5), 355);
}

TEST(Numbers, DampingArrivesWithoutOvershoot) {
    float value = 0;
    float velocity = 0;
    for (int i = 0; i < 120; ++i) {
        const float next = SmoothDamp(value, 10, velocity, 0.3f, 1 / 60.0f, 20);
        // The last argument caps the speed at 20 per second, so a step of 1/60 s may move the
        // value by a third at most.
        ASSERT_TRUE(next >= value && next <= 10 && next - value <= 20 / 60.0f);
        value = next;
    }
    EXPECT_NEAR(value, 10, 0.01f);
}

TEST(Colors, ConvertBetweenHexAndHsv) {
    const Color gold = Color::FromHex("#D4A843").value();
    EXPECT_NEAR(gold.ToHsv().h * 360, 41.8f, 0.1f);
    EXPECT_EQ(Color::FromHsv(gold.ToHsv()).ToHex(), "D4A843");
    // In the short form each digit stands for two: f, 0, 0, 8 become FF, 00, 00, 88.
    EXPECT_EQ(Color::FromHex("f008")->ToHex(true), "FF000088");
    EXPECT_FALSE(Color::FromHex("#12345") || Color::FromHex("-1-1-1"));
}

TEST(Curves, ClampTheirEndsAndDoNotOvershoot) {
    const Curve line = Curve::Linear({{-10, 0}, {0, 1}, {10, 5}});
    // -7.5 lies a quarter of the way from -10 to 0, giving 0.25; 2 lies a fifth of the way from 0
    // to 10, giving 1 + 0.2 * 4 = 1.8.
    EXPECT_THAT((std::array{line.Evaluate(-99), line.Evaluate(-7.5f), line.Evaluate(2), line.Evaluate(99)}),
                testing::Pointwise(testing::FloatNear(1e-5f), {0.0f, 0.25f, 1.8f, 5.0f}));

    // A steep rise followed by a nearly flat stretch is where a smooth curve easily swings past
    // its keys.
    const Curve smooth = Curve::Smooth({{0, 0}, {0.1f, 1}, {5, 1.1f}, {6, 0}});
    for (float time = 0; time < 6; time += 0.05f)
        ASSERT_THAT(smooth.Evaluate(time), testing::AllOf(testing::Ge(0), testing::Le(1.10001f)));
}

TEST(Splines, MeasureByLength) {
    // The pieces are 3 and 7 long, so half the length is at z = 5 and not at the middle point, z =
    // 3.
    const Spline line(std::array{Vec3(0, 0, 0), Vec3(0, 0, 3), Vec3(0, 0, 10)});
    EXPECT_NEAR(line.Length(), 10, 1e-3f);
    EXPECT_THAT(line.PointAt(0.5f), IsNear(Vec3(0, 0, 5), 1e-3f));
    EXPECT_NEAR(line.NearestTo({4, 0, 8}).fraction, 0.8f, 1e-3f);

    const Spline ring(std::array{axis::right, axis::forward, axis::left, axis::back}, true);
    // On a closed spline the fraction wraps: 1.25 is a quarter of the way round, the second of
    // four points.
    EXPECT_THAT(ring.PointAt(1.25f), IsNear(axis::forward, 1e-3f));
    EXPECT_EQ(Spline().PointAt(0.5f), Vec3());
}

TEST(Boxes, GrowWhenTurnedAndMeetRays) {
    // The quarter turn moves the centre to x = 5 and swaps the x and z sizes, so the near face is
    // at 5 - 4 / 2 = 3.
    const Bounds box = Bounds::Around({0, 0, 5}, {2, 2, 4}).Transformed(Compose({}, FromEuler({0, 90, 0})));
    EXPECT_THAT(box.Size(), IsNear(Vec3(4, 2, 2)));
    EXPECT_NEAR(box.Raycast({{}, axis::right}).value(), 3, 1e-4f);
    EXPECT_FALSE(box.Raycast({{}, axis::left}));
}

} // namespace
} // namespace engine
