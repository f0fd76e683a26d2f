/*
 * Covers the lookups and lifecycles the game's core offers: scene components bound to a context,
 * services and templates found by type, configuration, pooled objects and scene loading. Curtain
 * records whether it was last shown or hidden, and also serves as the component that a template
 * lacks and a pool hands out. Lamp can be made to fail on letting go of its context.
 */
#include "engine/assets/templates.h"
#include "game/core/config/env.h"
#include "game/core/config/game_settings_db.h"
#include "game/core/config/server_config_provider.h"
#include "game/core/contexts/data_context.h"
#include "game/core/helpers/base_scene_component.h"
#include "game/core/helpers/pool_object_spawner.h"
#include "game/core/loading/scene_manager.h"
#include "game/core/registry/db.h"
#include "game/core/registry/resource_locator.h"
#include "support/matchers.h"
#include "support/scene_test.h"

namespace game {
namespace {

using namespace testing_support;

using Registries = SceneTest;

class Curtain : public Component, public ISceneLoadingListener {
public:
    void Show() override { shown = true; }
    void Hide() override { shown = false; }

    bool shown = false;
};

struct Street : BaseDataContext {};

class Lamp : public BaseSceneComponent<Street> {
public:
    bool HasContext() const { return static_cast<bool>(context); }

    // Read by both hooks: while it is set, OnInit answers false and OnDeinitialize throws. The
    // test therefore sets it only after Initialize has succeeded.
    bool stuck = false;

private:
    Task<bool> OnInit(std::shared_ptr<Street>) override { co_return !stuck; }
    Task<> OnDeinitialize() override {
        if (stuck)
            throw Error("stuck");
        co_return;
    }
};

TEST_F(Registries, ASceneComponentRefusesNoContextAndKeepsOneThatItCannotLetGo) {
    Lamp& lamp = Node::Create("Lamp").AddComponent<Lamp>();
    EXPECT_THAT([&] { lamp.Initialize(nullptr); }, FailsWith("Parameter ctx of Type Street can't be null."));
    EXPECT_FALSE(lamp.HasContext());

    EXPECT_TRUE(Await(lamp.Initialize(std::make_shared<Street>())));
    lamp.stuck = true;
    EXPECT_THAT([&] { Await(lamp.Deinitialize()); }, FailsWith("stuck"));
    // The failed release leaves the context in place, so Deinitialize can be called again once the
    // cause is gone.
    EXPECT_TRUE(lamp.HasContext());
    lamp.stuck = false;
    Await(lamp.Deinitialize());
    EXPECT_FALSE(lamp.HasContext());
}

TEST_F(Registries, TheLastRegistrationWinsUnlessItIsSingle) {
    Locator locator;
    EXPECT_THAT([&] { locator.Resolve<int>(); }, FailsWith("Service not available."));
    EXPECT_LOGGED_ERROR("Nothing is registered as int");
    locator.Register<int>(std::make_shared<int>(1));
    locator.Register<int>(std::make_shared<int>(2));
    // A registration marked as single gives way to one that is already there: 2 replaced 1, but 3
    // is ignored.
    locator.Register<int>(std::make_shared<int>(3), true);
    EXPECT_EQ(*locator.Resolve<int>(), 2);
}

TEST_F(Registries, ATemplateWithoutItsComponentIsRefusedAndLeavesNothing) {
    const Template empty("Test/Curtain", [](Node&) {});
    ResourceLocator::Register<Curtain>("Test/Curtain");
    EXPECT_THAT([] { ResourceLocator::GetInstance<Curtain>(); }, FailsWith("Resource of Type: Curtain not available"));
    EXPECT_FALSE(scenes.FindByName("Curtain"));
}

TEST_F(Registries, TheShippedConfigurationLoads) {
    const DB db;
    EXPECT_EQ(&DB::Get<GameSettingsDB>(), &DB::Get<GameSettingsDB>());
    Env{EnvironmentID::develop}.Initialize();
    EXPECT_FALSE(DB::Get<ServerConfigProvider>().GetBackendServerKey().empty());
}

TEST_F(Registries, APoolReusesTheLatestMemberAndDestroysTheSurplus) {
    PoolObjectSpawner<Curtain> pool([](Node& node) { node.AddComponent<Curtain>(); }, {}, 1, 1);
    const Ref<Curtain> kept = pool.GetObjectFromPool();
    const Ref<Curtain> surplus = pool.GetObjectFromPool();
    // The first curtain returned is kept, inactive, as the pool's one spare. The second finds that
    // place taken and is destroyed, so the next request gets the first one back.
    pool.ReturnObjectToPool(*kept);
    pool.ReturnObjectToPool(*surplus);
    RunFrames();
    EXPECT_FALSE(surplus || kept->IsActiveAndEnabled());
    EXPECT_EQ(Ref(pool.GetObjectFromPool()), kept);
}

TEST_F(Registries, ASceneLoadsBehindTheLoadingScreenAndCanBeUnloaded) {
    const Template street("Scenes/TestStreet", [](Node&) {});
    Curtain& curtain = Node::Create("curtain").AddComponent<Curtain>();
    // The curtain is looked at again after the load, so it must outlive the scene it was created
    // in.
    curtain.GetNode().KeepAcrossScenes();

    const auto loading = std::make_shared<SceneManager>(curtain)->Load("TestStreet");
    // Nothing has been awaited yet: Load shows the curtain before it first suspends.
    EXPECT_TRUE(curtain.shown);
    const auto unload = Await(loading);
    EXPECT_FALSE(curtain.shown);
    Await(unload->Unload());
    EXPECT_EQ(scenes.ActiveScene().name, "empty_scene");
}

} // namespace
} // namespace game
