#include "engine/render/camera.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "game/decals/editing/decal_groups_tuning_controller.h"
#include "game/tuning/tuners/vehicle_tuner.h"
#include "support/test_ground.h"

#include <benchmark/benchmark.h>

namespace {

using namespace game;

constexpr int groupCount = 10;
constexpr int decalsPerGroup = 30;

struct DressedCar {
    DressedCar() {
        DecalsTuner& tuner = *car.vehicleTuner->decalsTuner;
        const Bounds box = car.vehicleBound;
        const Vec3 c = box.Center();
        const Vec3 e = box.Extents();
        // Rows of decals along both sides of the body, each group a row, placed as the editor places a side's first.
        const float inset = e.x - 2 * e.z / 3;
        for (int g = 0; g < groupCount; ++g) {
            const auto group = tuner.CreateNewEmptyGroup();
            const bool right = g % 2 == 0;
            group->data->side = right ? DecalSide::RIGHT : DecalSide::LEFT;
            for (int d = 0; d < decalsPerGroup; ++d) {
                const auto decal = tuner.AddNewDecal(1000 + d % 16, *group);
                decal->pivot->SetPosition({right ? c.x + inset : c.x - inset, c.y - e.y * 0.3f + 0.12f * (g / 2),
                                           c.z - e.z * 0.8f + 1.6f * e.z * d / decalsPerGroup});
                decal->pivot->SetLocalEulerAngles({0, right ? 0.0f : 180.0f, 0});
                decal->pivot->SetLocalScale({decal->data->scale.x, 0.3f, 0.3f});
                decal->SaveCurrentPoses();
                tuner.ForceRenderDecal(*group, *decal);
            }
        }
        // The view from the right side, across which the decal moves.
        Node& eye = Node::Create("Eye");
        eye.SetPosition({6, 0.8f, 0});
        eye.SetEulerAngles({0, 270, 0});
        eye.AddComponent<Camera>();
        // The moved decal's group is mirrored, so its mirror image is taken again with each move.
        groups.SelectGroup(groups.DecalGroups().front());
        groups.ToggleMirror(true);
        editor = groups.GetControllerOfGroup();
        editor->SelectDecal(editor->AllDecals().front());
    }
    ~DressedCar() {
        editor.reset();
        loop.AbandonTasks();
        scenes.Clear();
    }

    MainLoop loop;
    SceneTree scenes;
    testing_support::TestGround ground;
    CarSettings& car = ground.SpawnStock("Bellwether");
    DecalGroupsTuningController groups{car, {}};
    std::unique_ptr<DecalGroupTuningController> editor;
};

/// One step of moving one decal on a car that wears 300, as the group editor makes it: it is projected again, its
/// mirrored group copied anew and the step recorded, and the frame that shows it runs.
void MoveOneDecalAmong300(benchmark::State& state) {
    DressedCar dressed;
    if (dressed.groups.InstalledDecalsCount() != groupCount * decalsPerGroup)
        state.SkipWithError("the car does not wear 300 decals");
    const auto& moved = dressed.editor->Selected();
    int step = 0;
    for (auto _ : state) {
        dressed.editor->NudgeSelected({++step % 2 ? 0.5f : -0.5f, 0}, 0, 1);
        dressed.loop.RunFrame(Time::step);
    }
    if (moved->renderer.meshRenderer->mesh->Data().IsEmpty())
        state.SkipWithError("the moved decal lies on nothing");
    state.counters["triangles"] = static_cast<double>(moved->renderer.meshRenderer->mesh->Data().TriangleCount());
}
BENCHMARK(MoveOneDecalAmong300)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly()->UseRealTime();

} // namespace
