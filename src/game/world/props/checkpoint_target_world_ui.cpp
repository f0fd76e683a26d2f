/*
 * Builds a sign that marks a spot in the world and fits it to the camera's distance. `Create`
 * makes a root node, a floating child with three texts, and a line between the two; `SetPosition`
 * moves both parts to a new goal. Each frame `Update` measures the distance, asks `LookAt` what to
 * show and applies it. The height alone glides, from where the floating node stood the frame
 * before, while size and opacity follow at once.
 */
#include "game/world/props/checkpoint_target_world_ui.h"

#include "engine/assets/assets.h"
#include "engine/assets/font.h"
#include "engine/async/time.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/line_renderer.h"
#include "engine/render/drawables/world_text.h"
#include "game/core/storage/settings_assistant.h"
#include "game/ui/formatting/unit_converter.h"

namespace game {
namespace {

WorldText& Lettering(Node& node, float size, Color color) {
    auto& text = node.AddComponent<WorldText>();
    text.font = Assets::Require<Font>("Fonts/TextBold");
    text.fontSize = size;
    text.facesCamera = true;
    text.color = color;
    return text;
}

float Fraction(float value, CheckpointTargetWorldUI::Range range) {
    // An empty range gives 0 instead of a division by zero. In a range of 0 to 123, 61.5 gives
    // 0.5, and values outside are held to 0 or 1.
    return range.Max == range.Min ? 0 : std::clamp((value - range.Min) / (range.Max - range.Min), 0.0f, 1.0f);
}

} // namespace

CheckpointTargetWorldUI& CheckpointTargetWorldUI::Create(Node& parent, Ref<Node> camera) {
    Node& root = parent.AddChild("CheckpointTarget");
    auto& sign = root.AddComponent<CheckpointTargetWorldUI>();
    Node& floating = root.AddChild("Floating", Vec3(0, sign.initialHeight, 0));
    sign.objectToLerp = floating;
    sign.checkpointText = Lettering(floating.AddChild("Label", Vec3(0, 1.2f, 0)), 1.2f, colors::white);
    sign.distanceText = Lettering(floating.AddChild("Distance"), 0.8f, sign.activeColorLineRenderer);
    sign.pointImage = Lettering(floating.AddChild("Point", Vec3(0, -1.1f, 0)), 1.2f, sign.activeColorLineRenderer);
    sign.pointImage->text = "V";
    auto& pole = root.AddComponent<LineRenderer>();
    pole.material = std::make_shared<Material>(Material{.look = Look::Unlit, .blend = Blend::Alpha});
    pole.points = {root.Position(), floating.Position()};
    sign.lineRenderer = pole;
    sign.cameraTransform = camera;
    // If there is no main camera either, the reference stays empty and `Update` leaves the sign as
    // it is.
    if (!sign.cameraTransform)
        if (const Ref<Camera> main = Camera::Main())
            sign.cameraTransform = main->GetNode();
    return sign;
}

void CheckpointTargetWorldUI::SetPosition(Vec3 targetPos, std::string text) {
    LogInfo("Set position {} {} {}", targetPos.x, targetPos.y, targetPos.z);
    GetNode().SetPosition(targetPos);
    // Set outright, so the floating part jumps to a new goal instead of gliding over from the last
    // one.
    objectToLerp->SetPosition(targetPos + Vec3(0, initialHeight, 0));
    checkpointText->text = std::move(text);
}

// With the defaults, 41 m is a third of the range: the scale is about 0.47, the extra height 5 m,
// the opacity full and the point shown. At 12.5 m the opacity is half and the point hidden.
CheckpointTargetWorldUI::Appearance CheckpointTargetWorldUI::LookAt(float distance) const {
    const float clamped = std::clamp(distance, distanceRange.Min, distanceRange.Max);
    const float far = Fraction(clamped, distanceRange);
    return {
        .panelScale = lerpMinSize + far * (lerpMaxSize - lerpMinSize),
        .heightAboveBase = heightRange.Min + far * (heightRange.Max - heightRange.Min),
        .alpha = alphaCanvasDistanceThreshold == 0 ? 0 : std::clamp(clamped / alphaCanvasDistanceThreshold, 0.0f, 1.0f),
        .pointShown = clamped >= distanceToHidePointAndLine,
    };
}

void CheckpointTargetWorldUI::Update() {
    if (!cameraTransform || !objectToLerp)
        return;
    const Vec3 camera = cameraTransform->Position();
    Vec3 floating = objectToLerp->Position();
    // Measured from the floating part, not from the goal below it, so the sign's own height counts
    // in the number shown.
    const float distance = glm::distance(floating, camera);
    distanceText->text =
        UnitConverter::GetDistanceText(distance, UnitSystemType{SettingsAssistant::UnitSystemMetricOrImperial.Get()});
    currentDistance = std::clamp(distance, distanceRange.Min, distanceRange.Max);

    const Appearance look = LookAt(distance);
    objectToLerp->SetLocalScale(Vec3(look.panelScale * 2));
    // For a goal at height 10 seen from 41 m, this is 10 + 4 + 5 = 19.
    const float target = GetNode().Position().y + initialHeight + look.heightAboveBase;
    // Covers a share of the way left: a frame of 0.02 s at speed 3 covers 6% of it. The clamp
    // keeps a long frame from overshooting the target.
    floating.y += (target - floating.y) * std::clamp(Time::Delta() * lerpSpeed, 0.0f, 1.0f);
    objectToLerp->SetPosition(floating);

    const float width = 1 + std::clamp(distance, 0.0f, 1.0f) * (maxWidth - 1);
    lineRenderer->startWidth = lineRenderer->endWidth = width;
    lineRenderer->points = {GetNode().Position(), floating};
    const Color line = look.pointShown ? activeColorLineRenderer : hideColorLineRenderer;
    lineRenderer->startColor = lineRenderer->endColor = line;
    // The arrow is switched whole and takes no part in the fade below, while the line stays
    // visible in its fainter colour.
    pointImage->GetNode().SetActive(look.pointShown);
    for (const Ref<WorldText>& text : {checkpointText, distanceText})
        text->color = text->color.WithAlpha(look.alpha);
}

} // namespace game
