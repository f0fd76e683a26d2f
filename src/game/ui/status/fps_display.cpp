/*
 * Counts frames over stretches of at least half a second of unscaled time and shows their average
 * rate, coloured by how smooth it is. ApplySettings::DisplayFPS turns the stored setting into
 * creating or destroying the single counter, which sits on a canvas of its own that is kept across
 * scenes. CreateInstance asks for the layout by the path it is registered under, so the two
 * strings must match.
 */
#include "game/ui/status/fps_display.h"

#include "engine/async/time.h"
#include "engine/ui/canvas.h"
#include "game/core/storage/settings_assistant.h"
#include "game/ui/kit/kit.h"

namespace game::kit {
namespace {

void Layout(FPSDisplay& display) {
    Build(display, Row({Label("-- FPS").Into(display.label)})
                       .Padding(space::normal, space::tight)
                       .Background(color::panel)
                       .Edit<UiImage>([](UiImage& face) { face.catchesPointer = true; })
                       .At(Anchor::Top, {0, space::tight}));
}

const Template registration("Helpers/FPSCounter", LaidOut(&Layout));

} // namespace
} // namespace game::kit

namespace game {
namespace {

constexpr float frequency = 0.5f; // seconds between two measurements
constexpr float smoothRate = 30;
constexpr float crawlingRate = 10;

} // namespace

void FPSDisplay::CreateInstance() {
    if (ins)
        return;
    Node& canvas = Canvas::Create("Frame rate", theme::order::frameRate).GetNode();
    canvas.KeepAcrossScenes();
    ins = Instantiate<FPSDisplay>("Helpers/FPSCounter", canvas);
}

void FPSDisplay::DestroyInstance() {
    // Emptying `ins` first makes a second call do nothing.
    if (const Ref<FPSDisplay> display = std::exchange(ins, nullptr))
        display->GetNode().Root().Destroy();
}

void FPSDisplay::Update() {
    seconds += Time::UnscaledDelta();
    ++frames;
    // 30 frames in 0.5 seconds show as 60 FPS; both counters then start again from zero.
    if (seconds >= frequency)
        Show(static_cast<float>(std::exchange(frames, 0)) / std::exchange(seconds, 0));
}

void FPSDisplay::Show(float rate) {
    label->SetText(fmt::format("{:.0f} FPS", rate));
    // A rate of exactly 30 still counts as smooth, while exactly 10 already falls to the last
    // colour.
    label->color = rate >= smoothRate    ? theme::color::success
                   : rate > crawlingRate ? theme::color::danger
                                         : theme::color::accent;
}

void FPSDisplay::OnDrag(const PointerEvent& event) {
    UiRect& rect = UiRect::Of(*this);
    // At a scale factor of 2, a delta of 10 moves the counter by 5, which keeps it under the
    // pointer.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + event.delta / Canvas::ScaleFactor());
}

void ApplySettings::DisplayFPS() {
    if (SettingsAssistant::isShowingFPS.Get())
        FPSDisplay::CreateInstance();
    else
        FPSDisplay::DestroyInstance();
}

} // namespace game
