/*
 * Covers how a scene component holder starts the components below it and how a scene builder finds
 * such a holder. Small components record what reaches them: Noted keeps the order of starting,
 * Broken fails and Listening keeps the context it is handed. The fixture creates a gameplay
 * context from a game context, and Init passes it on to each component it starts.
 */
#include "game/core/contexts/game_context.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/scene/scene_builder.h"
#include "support/scene_test.h"

namespace game {
namespace {

using namespace testing_support;

/// Notes the order in which the holder reaches it.
class Noted : public SceneComponent {
public:
    // One list shared by all objects of Noted and OtherNoted, and by the tests in turn, so SetUp
    // has to clear it.
    static inline std::vector<std::string> order;

private:
    Task<bool> OnInit(std::shared_ptr<GameplayContext> ctx) override {
        // The context must already be stored in the component when OnInit runs, not after it.
        EXPECT_EQ(Context(), ctx);
        order.push_back(GetNode().name);
        co_return true;
    }
    Task<> OnDeinitialize() override { co_return; }
};

class OtherNoted final : public Noted {};

class Broken final : public SceneComponent {
    // There is no co_return here, so this is a plain function and throws at the call itself,
    // before any task exists.
    Task<bool> OnInit(std::shared_ptr<GameplayContext>) override { throw Error("the sky is missing"); }
    Task<> OnDeinitialize() override { co_return; }
};

class Listening final : public Component, public IGameplayContextListener {
public:
    void SetContext(std::shared_ptr<GameplayContext> context) override { heard = context; }
    std::shared_ptr<GameplayContext> heard;
};

class SceneComponents : public SceneTest {
protected:
    void SetUp() override { Noted::order.clear(); }
    void TearDown() override {
        // The scene goes first, while the contexts its components hold are still in place; the
        // gameplay context is released before the game it was created from.
        SceneTest::TearDown();
        gameplay.reset();
        game->Dispose();
    }

    // Must stay above gameplay, because members are built in this order and gameplay is created
    // from it.
    const std::shared_ptr<GameContext> game = GameContext::Create(nullptr);
    std::shared_ptr<GameplayContext> gameplay = CreateGameplayContext(*game);
};

TEST_F(SceneComponents, TheHolderStartsThoseBelowItFromTheTopDownAndKeepsTheFirstOfAClass) {
    Node& root = Node::Create("Root");
    auto& holder = root.AddComponent<SceneComponentHolder>();
    Node& upper = root.AddChild("Upper");
    upper.AddComponent<Noted>();
    upper.AddChild("Below").AddComponent<OtherNoted>();
    root.AddChild("Second").AddComponent<Noted>();
    Node& off = root.AddChild("Off");
    off.AddComponent<OtherNoted>();
    off.SetActive(false);

    // Asking too early is logged and the callback is dropped: Init registers a Noted later, and
    // the callback would fail the test if it ran then.
    holder.OnRegister<Noted>([](Noted&) { ADD_FAILURE() << "called before anything was registered"; });
    EXPECT_LOGGED("No manager of type Noted is registered.");
    Await(holder.Init(gameplay));

    // The walk goes down each branch before the next, so Below comes before Second although it
    // lies deeper. The component on the inactive node is not started.
    EXPECT_EQ(Noted::order, (std::vector<std::string>{"Upper", "Below", "Second"}));
    EXPECT_LOGGED("A manager of type Noted is already registered.");
    // Second was started but not registered, since Upper already holds the place of Noted.
    // OtherNoted derives from Noted yet counts as a class of its own, which makes two.
    EXPECT_EQ(holder.GetSceneComponents().size(), 2u);
    EXPECT_EQ(&holder.TryProvide<Noted>()->GetNode(), &upper);
    EXPECT_FALSE(holder.TryProvide<Broken>());
    int heard = 0;
    // The class is registered by now, so the callback runs at once.
    holder.OnRegister<OtherNoted>([&](OtherNoted& found) { heard += found.GetNode().name == "Below"; });
    EXPECT_EQ(heard, 1);
}

TEST_F(SceneComponents, AComponentThatFailsStopsTheRestAndANullVisitIsRefused) {
    Node& root = Node::Create("Root");
    auto& holder = root.AddComponent<SceneComponentHolder>();
    root.AddChild("Sky").AddComponent<Broken>();
    root.AddChild("Later").AddComponent<Noted>();

    EXPECT_THROW(Await(holder.Init(gameplay)), Error);
    EXPECT_LOGGED_ERROR("the sky is missing");
    EXPECT_TRUE(Noted::order.empty());
    EXPECT_FALSE(holder.TryProvide<Noted>());

    // Broken can still be provided after its failure, which means it was registered before its
    // OnInit ran.
    EXPECT_THAT([&] { Await(holder.TryProvide<Broken>()->Initialize(nullptr)); },
                testing::ThrowsMessage<NullReference>(testing::HasSubstr("Parameter ctx of Type GameplayContext")));
    EXPECT_THROW(SceneBuilder("City", nullptr), NullReference);
}

TEST_F(SceneComponents, TheBuilderFindsAHolderLoadedAfterItAndHandsTheVisitToHiddenListeners) {
    const auto builder = std::make_shared<SceneBuilder>("City", gameplay);
    // No holder exists yet, and this run has to finish quietly and leave the builder able to look
    // again.
    Await(builder->ProvideSceneManagersHolder().InitSceneManagers());

    Node& city = Node::Create("City");
    city.AddComponent<SceneComponentHolder>();
    city.AddChild("Lamp").AddComponent<Noted>();
    Node& hidden = city.AddChild("Hidden");
    auto& listener = hidden.AddChild("Ear").AddComponent<Listening>();
    hidden.SetActive(false);

    Await(builder->InitSceneManagers());
    EXPECT_EQ(Noted::order, std::vector<std::string>{"Lamp"});
    // The context reaches listeners under an inactive node, unlike scene components, which are
    // skipped there.
    EXPECT_EQ(listener.heard, gameplay);
}

} // namespace
} // namespace game
