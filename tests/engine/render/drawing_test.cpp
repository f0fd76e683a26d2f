/*
 * Draws small scenes into an offscreen window and checks the colours of single pixels, so that
 * materials, lights, effects, sorting and camera stacks are tested through the whole renderer. A
 * test places things, asks for the colour at a world point, changes one setting and asks again.
 * Most expectations compare two such colours or allow a tolerance, since exact shades depend on
 * the lighting. The fixture keeps automatic drawing off, so a picture is made only when a test
 * asks for one.
 */
#include "engine/assets/font.h"
#include "engine/base/system/files.h"
#include "engine/base/text/enum_name.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/flare.h"
#include "engine/render/drawables/line_renderer.h"
#include "engine/render/drawables/overlay_lines.h"
#include "engine/render/drawables/particle_system.h"
#include "engine/render/drawables/projector.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/render/drawables/world_text.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/lighting/light.h"
#include "engine/render/lighting/post_effects.h"
#include "engine/render/lighting/reflection_probe.h"
#include "engine/render/texture.h"
#include "support/matchers.h"
#include "support/scene_test.h"
#include "support/shapes.h"

namespace engine {
namespace {

using namespace testing_support;

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};
constexpr Vec3 ballCenter{0, 1, 0};

/// A camera six metres from a ball's place, and level with it.
class Drawing : public SceneTest {
protected:
    Drawing() {
        // Frames run by a test then draw nothing by themselves, which keeps the counts in
        // FrameStats down to the captures a test makes.
        renderer.drawing = false;
        camera.GetNode().SetPosition({0, 1, -6});
        camera.lens.fieldOfView = 45;
    }

    /// What the screen shows where that point of the world is.
    Vec3 Seen(Vec3 point) {
        const Image picture = renderer.Capture();
        const IVec2 pixel = camera.WorldToScreenPoint(point);
        // Screen points count upwards from the bottom and image rows downwards from the top. In a
        // picture 200 high, screen row 150 is image row 49.
        return picture.Get(pixel.x, picture.Height() - 1 - pixel.y).Channels();
    }

    // Only the angles matter for a sun. A test that turns the light into a lamp has to set its
    // position as well.
    static Light& AddSun(Vec3 eulerAngles) {
        Light& sun = Node::Create("Sun").AddComponent<Light>();
        sun.GetNode().SetEulerAngles(eulerAngles);
        return sun;
    }

    static SpriteRenderer& AddSprite(Color color, Vec3 position) {
        SpriteRenderer& sprite = Node::Create("Sprite").AddComponent<SpriteRenderer>();
        sprite.texture = std::make_shared<Texture>(Image({100, 100}, color));
        sprite.GetNode().SetPosition(position);
        return sprite;
    }

    // The order of these members matters: the renderer is built on the window, so it must come
    // after it and is destroyed before it. Camera and atmosphere are references into nodes that
    // the scene owns.
    Window window{{.size = {320, 200}, .offscreen = true}};
    Renderer renderer{window};
    Camera& camera = Node::Create("Camera").AddComponent<Camera>();
    Atmosphere& atmosphere = Node::Create("Environment").AddComponent<Environment>().atmosphere;
};

TEST_F(Drawing, PaintChromeAndGlassReflectTheSkyAndMatteDoesNot) {
    MeshRenderer& ball = Place(Ball(), {}, ballCenter);
    camera.background = Camera::Background::Color;
    // This spot on the ball faces up and towards the camera, so the line of sight bounces off it
    // into the sky and not into the ground.
    const Vec3 crown = ballCenter + Normalized(Vec3(0, 1, -0.8f));

    for (const Look look : {Look::CarPaint, Look::Candy, Look::Detailed, Look::Chrome, Look::Glass, Look::Matte}) {
        SCOPED_TRACE(EnumName(look));
        *ball.material = {.look = look, .color = {0.3f, 0.3f, 0.3f, 0.3f}};
        atmosphere.sky = {.zenith = red, .horizon = red};
        const Vec3 underRed = Seen(crown);
        atmosphere.sky = {.zenith = green, .horizon = green};
        const Vec3 underGreen = Seen(crown);

        // One comparison covers both outcomes: a reflecting look must change by more than 0.05
        // with the sky, and the matte one must not.
        EXPECT_EQ(underRed.r > underGreen.r + 0.05f, look != Look::Matte);
        EXPECT_EQ(underGreen.g > underRed.g + 0.05f, look != Look::Matte);
    }
}

TEST_F(Drawing, AProbeShowsWhatStandsAroundOnTheSideWhereItStands) {
    // The probe stands at the centre of this ball. On a layer of its own the ball can be left out
    // of the probe's view, which it would otherwise fill.
    Place(Ball(), {.look = Look::Chrome}, ballCenter).GetNode().SetLayer(Layer::FirstFree);
    Place(Ball(), {.look = Look::Unlit, .color = red}, {8, 1, 0}, 4);
    Place(Ball(), {.look = Look::Unlit, .color = green}, {0, 9, 0}, 4);
    ReflectionProbe& probe = Node::Create("Probe").AddComponent<ReflectionProbe>();
    probe.GetNode().SetPosition(ballCenter);
    probe.cullingMask = LayerMask::All().Without(Layer::FirstFree);
    // A mirror sends the view halfway round its normal. For the right side the normal is (1, 0,
    // -1) normalised, and a view along (0, 0, 1) leaves along (1, 0, 0), straight at the red ball.
    const auto side = [&](Vec3 towards) { return Seen(ballCenter + Normalized(towards + axis::back)); };

    EXPECT_THAT(side(axis::right), IsNear(Vec3(1, 0, 0), 0.3f));
    EXPECT_THAT(side(axis::up), IsNear(Vec3(0, 1, 0), 0.3f));
    EXPECT_GT(side(axis::left).b, 0.15f);
    probe.SetEnabled(false);
    // Without the probe the same spot shows the blue of the sky where the green ball was.
    EXPECT_GT(side(axis::up).b, 0.5f);
}

TEST_F(Drawing, AShadowFallsAwayFromTheSunAtEveryLevelButTheLowest) {
    PlaceGround();
    Place(Ball(), {}, ballCenter);
    // The light goes towards positive x, 30 degrees downwards. From the ball's centre, 1 above the
    // ground, the shadow reaches x = 1 / tan(30) = 1.73, so 1.8 lies in it and -1.8 is in the sun.
    AddSun({30, 90, 0});

    for (int level = 0; level <= Quality::bestShadows; ++level) {
        renderer.quality.shadows = level;
        // Level 0 is the one without shadows, so there both sides must be about equally bright.
        EXPECT_EQ(Seen({1.8f, 0, 0}).g < Seen({-1.8f, 0, 0}).g - 0.08f, level > 0) << level;
    }
}

TEST_F(Drawing, AProjectorDarkensOrLightsOnlyTheGroundUnderIt) {
    PlaceGround();
    // Taken before the projector exists, as the measure for everything below.
    const Vec3 bare = Seen({0, 0, 0});
    Projector& projector = Node::Create("Projector").AddComponent<Projector>();
    // Pitched by 90 degrees, it looks straight down from a height of 1.
    projector.GetNode().SetPose({0, 1, 0}, FromEuler({90, 0, 0}));

    EXPECT_LT(Seen({0, 0, 0}).g, bare.g / 2);
    EXPECT_THAT(Seen({1.2f, 0, 0}), IsNear(bare, 0.01f));

    // Glow adds light where the first material took it away: red and green stay as on the bare
    // ground and blue rises to full.
    projector.material = Projector::Glow(blue);
    projector.lens.orthographic = false;
    EXPECT_THAT(Seen({0, 0, 0}), IsNear(Vec3(bare.r, bare.g, 1), 0.1f));

    // The ground is on the default layer, so the projector now has nothing left to fall on and the
    // bare colour returns.
    projector.ignoredLayers = {Layer::Default};
    EXPECT_THAT(Seen({0, 0, 0}), IsNear(bare, 0.01f));
}

TEST_F(Drawing, AMirroredObjectIsLitLikeItsTwin) {
    AddSun({50, 0, 0});
    const Material material{.look = Look::Matte, .color = {0.6f, 0.6f, 0.6f}};
    MeshRenderer& twin = Place(Ball(), material, {-1.5f, 1, 0});
    Node& mirrored = twin.GetNode().Clone();
    mirrored.SetPosition({1.5f, 1, 0});
    // A negative scale on one axis turns the winding of the triangles round. If that were not made
    // up for, the inside of the ball would show, or its shading would be reversed.
    mirrored.SetLocalScale({-1, 1, 1});

    const Vec3 upper(1.5f, 1.6f, -0.8f);
    EXPECT_THAT(Seen(upper), IsNear(Seen(upper * Vec3(-1, 1, 1)), 0.03f));
    // The twins could also agree by both being wrong, so the side turned to the sun must really be
    // the brighter one.
    EXPECT_GT(Seen(upper).g, Seen({1.5f, 0.3f, -0.7f}).g + 0.15f);
}

TEST_F(Drawing, LampsAndNightWindowsLightUpTheDark) {
    // With the sun of the sky at zero, what brightness remains comes from the lamp and the window.
    atmosphere = {.sun = {.intensity = 0}};
    PlaceGround();
    Place(Mesh::Quad(), {.look = Look::Matte, .emission = green, .emitsOnlyAtNight = true}, {0, 2, 0});
    // The helper makes a sun that points straight down, and the next lines turn it into a spot 2
    // above the ground. The point at x = 2 is then 45 degrees off its axis and outside the cone.
    Light& lamp = AddSun({90, 0, 0});
    lamp.type = Light::Type::Spot;
    lamp.GetNode().SetPosition({0, 2, 0});

    EXPECT_GT(Seen({0, 0, 0}).r, 0.3f);
    EXPECT_LT(Seen({2, 0, 0}).r, 0.02f);
    EXPECT_LT(Seen({0, 2, 0}).g, 0.1f);
    atmosphere.night = 1;
    EXPECT_GT(Seen({0, 2, 0}).g, 0.7f);
}

TEST_F(Drawing, BlendedThingsGoByLayerThenOrderThenDistance) {
    // Both sprites cover the same pixel, so its colour tells which was drawn last. Distance alone
    // puts the near one on top, a higher order beats distance, and a higher layer beats the order.
    SpriteRenderer& near = AddSprite(red, {0, 1, -1});
    SpriteRenderer& far = AddSprite(green, ballCenter);

    EXPECT_THAT(Seen(ballCenter), IsNear(Vec3(1, 0, 0), 0.01f));
    far.sortingOrder = 1;
    EXPECT_THAT(Seen(ballCenter), IsNear(Vec3(0, 1, 0), 0.01f));
    near.sortingLayer = 1;
    EXPECT_THAT(Seen(ballCenter), IsNear(Vec3(1, 0, 0), 0.01f));
}

TEST_F(Drawing, EffectsShowWhereTheyStand) {
    camera.background = Camera::Background::Color;
    Flare& flare = Node::Create("Flare").AddComponent<Flare>();
    flare.GetNode().SetPosition({-2, 1, 0});
    LineRenderer& line = Node::Create("Line").AddComponent<LineRenderer>();
    line.points = {{0, 0, 0}, {0, 2, 0}};
    // Emit places a single particle by hand, without starting the system.
    Node::Create("Smoke").AddComponent<ParticleSystem>().Emit({.position = {2, 1, 0}});

    for (const float x : {-2, 0, 2})
        EXPECT_GT(Seen({x, 1, 0}).r, 0.7f) << x;
    // With a beam angle set, the flare shows only to those in front of it. Its node faces along z,
    // away from the camera.
    flare.beamAngle = 80;
    EXPECT_EQ(Seen({-2, 1, 0}).r, 0) << "the lamp points away";
}

TEST_F(Drawing, OverlayLinesShowThroughWhatStandsBeforeThemWithADarkEdge) {
    camera.background = Camera::Background::Color;
    camera.backgroundColor = colors::white;
    Place(Ball(), {.look = Look::Unlit, .color = blue}, ballCenter);
    OverlayLines& lines = Node::Create("Handles").AddComponent<OverlayLines>();
    // The line runs at z = 2 while the ball ends at z = 1, so an ordinary depth test would hide
    // its middle.
    lines.AddLine({-3, 1, 2}, {3, 1, 2}, red);
    lines.lineWidth = 12;
    lines.edgeWidth = 6;

    EXPECT_THAT(Seen(ballCenter), testing_support::IsNear(Vec3(1, 0, 0), 0.05f)) << "behind the ball, and over it";
    const Vec3 edge = Seen({2.5f, 1.06f, 2});
    EXPECT_LT(edge.r + edge.g + edge.b, 1.5f) << "darker than the white behind it";
    lines.Clear();
    EXPECT_THAT(Seen(ballCenter), testing_support::IsNear(Vec3(0, 0, 1), 0.05f));
}

TEST_F(Drawing, TextReadsFromLeftToRightAndShrinksToFit) {
    camera.background = Camera::Background::Color;
    WorldText& label = Node::Create("Label").AddComponent<WorldText>();
    label.GetNode().SetPosition(ballCenter);
    // The font must be installed at this path. The points below are chosen for the strokes of its
    // capital L at size 3, so another font or size needs other points.
    label.font = std::make_shared<Font>(ReadFile("/usr/share/fonts/opentype/inter/Inter-Regular.otf"));
    label.fontSize = 3;
    label.text = "L";

    EXPECT_GT(Seen({-0.45f, 1.7f, 0}).r, 0.9f) << "the stem";
    EXPECT_GT(Seen({0.4f, 0.04f, 0}).r, 0.9f) << "the foot";
    EXPECT_EQ(Seen({0.45f, 1.7f, 0}).r, 0);
    label.text = "Low and slow";
    label.maxWidth = 2;
    EXPECT_FLOAT_EQ(label.WorldBounds().Size().x, 2);
}

TEST_F(Drawing, LikeThingsAreDrawnTogetherAndCoarserWithDistance) {
    camera.background = Camera::Background::Color;
    MeshRenderer& ball = Place(Ball(10), {}, ballCenter);
    // The camera is at z = -6, so the balls are 6, 9, 12, 36, 46 and 86 away and one is behind it.
    // Three are drawn fine, two coarse from 20 on, and the one beyond 60 not at all. The clones
    // are made after this line so that they take the steps over.
    ball.coarser = {{20, Ball(4)}, {60, nullptr}};
    for (const float z : {3, 6, 30, 40, 80, -20})
        ball.GetNode().Clone().SetPosition({0, 1, z});

    renderer.Capture(); // the first picture also prepares the reflections
    renderer.Capture();
    EXPECT_EQ(renderer.FrameStats().draws, 2);
    // A ball of 10 has 4 * 10 * 10 = 400 triangles and one of 4 has 64. Like meshes share a draw,
    // which leaves two draws for five balls.
    EXPECT_EQ(renderer.FrameStats().triangles, 3 * 400 + 2 * 64);
    RunFrames();
    EXPECT_EQ(renderer.FrameStats().draws, 0);
}

TEST_F(Drawing, EveryGraphicsSettingChangesThePicture) {
    PlaceGround();
    // The camera is 6 away and the coarse mesh starts at 10, so the fine one shows until the
    // detail bias is lowered.
    Place(Ball(), {.look = Look::Unlit}, ballCenter).coarser = {{10, Ball(3)}};
    AddSun({30, 90, 0});
    PostEffects& effects = Node::Create("Effects").AddComponent<PostEffects>();
    Quality& quality = renderer.quality;
    quality.postProcessing = true;

    // The changes add up, and each picture is compared with the one before it. Order counts:
    // "colour off" reaches into the adjustments that "colour" has set, and would have nothing to
    // point at if it came first.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"hard shadows", [&] { quality.shadows = 1; }},
        {"soft shadows", [&] { quality.shadows = 2; }},
        {"finer shadows", [&] { quality.shadows = 3; }},
        {"finest shadows", [&] { quality.shadows = 4; }},
        {"multisampling", [&] { quality.samples = 8; }},
        {"bloom", [&] { effects.bloom = PostEffects::Bloom(); }},
        {"depth of field", [&] { effects.depthOfField = {.start = 1, .end = 5}; }},
        {"tones", [&] { effects.liftGammaGain = {.gamma = Vec3(1.3f)}; }},
        {"colour", [&] { effects.colorAdjustments = {.saturation = 0.5f}; }},
        {"colour off", [&] { effects.colorAdjustments->active = false; }},
        {"render scale", [&] { quality.renderScale = 0.5f; }},
        {"detail bias", [&] { quality.detailBias = 0.2f; }},
        {"draw distance", [&] { quality.drawDistance = 10; }},
    };
    Image before = renderer.Capture();
    // Two captures with nothing changed must be identical, or a difference further down would
    // prove nothing.
    ASSERT_TRUE(before == renderer.Capture());
    for (const auto& [name, change] : changes) {
        change();
        const Image after = renderer.Capture();
        EXPECT_FALSE(std::exchange(before, after) == after) << name;
        // The white unlit ball must stay bright throughout, so that a setting cannot pass by
        // spoiling the picture.
        EXPECT_GT(Seen(ballCenter).g, 0.95f) << name;
    }
}

TEST_F(Drawing, AnOverlayCameraDrawsItsLayerOverTheWorldWhileItIsStacked) {
    Place(Ball(), {.look = Look::Unlit, .color = red}, ballCenter);
    // The sprite stands behind the ball, so green in the middle can only come from drawing over
    // the world without regard to its depth.
    AddSprite(green, {0, 1, 5}).GetNode().SetLayer(Layer::UI);
    // Cloning the camera's node gives the overlay the same pose and lens, so both pictures line
    // up.
    Camera& overlay = *camera.GetNode().Clone().GetComponent<Camera>();
    overlay.role = Camera::Role::Stacked;
    overlay.cullingMask = {Layer::UI};

    EXPECT_THAT(Seen(ballCenter), IsNear(Vec3(1, 0, 0), 0.01f));
    camera.stack.emplace_back(overlay);
    EXPECT_THAT(Seen(ballCenter), IsNear(Vec3(0, 1, 0), 0.01f));
    // This point is on the ball but beside the sprite: the overlay must leave the world visible
    // where it draws nothing.
    EXPECT_THAT(Seen({0.7f, 1, 0}), IsNear(Vec3(1, 0, 0), 0.01f));
}

TEST_F(Drawing, ATargetHoldsAPictureUprightWithItsColoursAndItsTransparency) {
    SpriteRenderer& sprite = AddSprite(Color::Rgb(0x4080c0, 0.5f), ballCenter);
    camera.lens = {.orthographic = true, .orthographicSize = 1};
    camera.background = Camera::Background::Color;
    camera.backgroundColor = colors::clear;
    camera.fog = false;
    camera.target = Texture::RenderTarget({40, 40});
    camera.RenderToTarget();
    // Repaints only the upper left quarter of the sprite's 100 by 100 texture, after it has been
    // drawn once, so the second picture must pick up the new pixels.
    sprite.texture->Update(Image({50, 50}, red), {0, 0});
    camera.RenderToTarget();

    // The middle of the target is (20, 20), so (14, 14) is in the repainted quarter and (25, 25)
    // in the one that kept its colour. That one must come back with its own colour at half alpha,
    // not darkened by the clear ground, even by way of a PNG.
    const Image picture = Image::FromFile(camera.target->Read().ToPng());
    EXPECT_EQ(picture.Get(14, 14), red);
    EXPECT_THAT(picture.Get(25, 25).Channels(), IsNear(Color::Rgb(0x4080c0, 0.5f).Channels(), 0.02f));
    EXPECT_EQ(picture.Get(2, 2), colors::clear);
    // The same spot in a larger picture: 14 / 40 * 64 is about 22.
    EXPECT_EQ(camera.Photograph({64, 64}).Get(22, 22), red);
}

} // namespace
} // namespace engine
