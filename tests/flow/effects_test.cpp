/*
 * Checks the sound players, the achievement zones in the city and the lookup of avatars by id. The
 * sound test counts the children of the nodes that two audio singletons sit on. The achievement
 * tests move a zone or the car, let time pass and then look through the requests that reached the
 * server.
 */
#include "engine/physics/primitive_colliders.h"
#include "flow/flow_test.h"
#include "game/core/layers.h"
#include "game/core/profiles/avatar_provider.h"
#include "game/events/achievements/achievement_activator.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/vehicle/car/car_settings.h"
#include "game/world/audio/audio_effects_spawner.h"
#include "game/world/audio/audio_manager.h"
#include "game/world/audio/sfx_scriptable.h"

namespace game {
namespace {

using Effects = FlowTest;

TEST_F(Effects, ABlockingSoundPlaysOnceAtATimeAndEffectsReuseTheirPlayers) {
    const Node& speakers = AudioManager::ins->GetNode();
    const Node& players = AudioEffectsSpawner::ins->GetNode();
    // Three blocking plays of one clip must leave one speaker, while three effects need three
    // players. In the second round, players that were kept but not reused would number 6.
    for (int round = 0; round < 2; ++round) {
        for (int repeat = 0; repeat < 3; ++repeat) {
            AudioManager::CreatePlayAudioObject(AudioManager::sfxLevelUp, true);
            DB::Get<AudioEffectsDB>().checkpointSFX.Play({});
        }
        EXPECT_EQ(speakers.ChildCount(), 1);
        EXPECT_EQ(players.ChildCount(), 3);
        player.RunSeconds(4);
        EXPECT_EQ(speakers.ChildCount(), 0);
    }

    // A free play of the clip that ends while a blocking one lasts must not let a second blocking one through.
    AudioManager::CreatePlayAudioObject(AudioManager::sfxButtonClick);
    // The head start lets the free play end while the blocking one still lasts.
    player.RunSeconds(0.05);
    AudioManager::CreatePlayAudioObject(AudioManager::sfxButtonClick, true);
    player.RunSeconds(0.1);
    ASSERT_EQ(speakers.ChildCount(), 1) << "the free play has ended";
    AudioManager::CreatePlayAudioObject(AudioManager::sfxButtonClick, true);
    EXPECT_EQ(speakers.ChildCount(), 1);
}

TEST_F(Effects, AZoneUnlocksItsAchievementOnlyForACarThatStays) {
    Play({"include sign-in", "include first-car", "include city"});
    const Vec3 car = SceneTree::Get().FindByTag(tags::player)->Position();
    const Ref<Node> zone = Node::Create("Zone", {}, [&](Node& node) {
        node.SetPosition(car);
        node.SetLocalScale(Vec3(10));
        node.AddComponent<BoxCollider>().SetTrigger(true);
        node.AddComponent<AchievementActivator>().achievementID = AchievementID::BackToRoots;
    });
    player.RunSeconds(6);
    zone->SetPosition(car + axis::up * 50.0f);
    // With these 2 seconds, 8 have passed since the zone was set on the car, as many as unlock it
    // below. A count that leaving does not stop would show here.
    player.RunSeconds(2);
    EXPECT_THAT(Requests("achievement/unlock"), testing::Each(testing::Not(testing::HasSubstr("BackToRoots"))));

    zone->SetPosition(car);
    player.RunSeconds(8);
    EXPECT_FALSE(zone);
    EXPECT_THAT(Requests("BackToRoots"), testing::SizeIs(1));
}

TEST_F(Effects, StoppingWhereTheFirstCruiseBeganUnlocksBackToTheRoots) {
    Play({"include sign-in", "include first-car", "include city"});
    const Ref<Node> zone = SceneTree::Get().FindByName("BackToRoots");
    ASSERT_TRUE(zone);
    Context().TryGet<GameplayContext>()->freeride->currentVehicle->TeleportAt(zone->Position());
    Play({"expect \"Back to the Roots\"", "expect-state Freeride"});
    EXPECT_FALSE(zone);
    EXPECT_THAT(Requests("BackToRoots"), testing::SizeIs(1));
}

TEST_F(Effects, AvatarsAreBakedAndAnIdIsNoPath) {
    for (const char* id : {"", "avatar_1", "avatar_12"})
        EXPECT_TRUE(AvatarProvider::Get(id)) << id;
    EXPECT_TRUE(BotProfile("Bot", "3").GetSpriteAvatar());
    // Two of these are a good id with one slash added, so tidying an id up before the lookup would
    // wrongly accept them.
    for (const char* id : {"../BotsAvatars/1", "..", "avatar_1/", "/avatar_1"})
        EXPECT_FALSE(AvatarProvider::Get(id)) << id;
}

} // namespace
} // namespace game
