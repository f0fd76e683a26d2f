/*
 * Follows community accessory groups from record to screen: the JSON that a search filter sends,
 * the container a group is published in, the sorting done by the game, and then the preview
 * controller and the info widget. The server tests first store a group with Publish, then search
 * for it or select it in the widget. They act as the player named in the client's token, and that
 * uid also becomes the owner of what they publish.
 */
#include "engine/base/json/record.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/api/session/jwt_payload.h"
#include "game/core/profiles/profiles.h"
#include "game/decals/accessories/screens/accessory_group_widgets.h"
#include "game/decals/community/community_groups_preview_controller.h"
#include "game/ui/kit/item_template.h"
#include "support/api_test.h"

namespace game {
namespace {

// Makes a bought group with one part of the given model. The part's uID is new on each call, so
// groups of the same model share no part id.
std::shared_ptr<AccessoryGroup> GroupOf(std::string id, int model) {
    auto group = AccessoryGroup::NewEmptyGroup(std::move(id), "Tail fins");
    group->AddParts(std::make_shared<AccessoriesData>(BasePartData{.id = model, .uID = NewGuid()}));
    group->SetAsBuyed();
    return group;
}

TEST(CommunityRecords, AResetFilterSendsEveryCriterionAndANewOneOnlyTheFlags) {
    const auto keys = [](const DataContainerFilter& filter) {
        std::vector<std::string> found;
        const Json sent = ToJson(filter, JsonSerializerSettingsProvider());
        for (const auto& [key, value] : sent.AsObject())
            found.push_back(key);
        return found;
    };
    CommunityAccessoryGroupsFilter filter;
    EXPECT_THAT(keys(filter), testing::ElementsAre("lastCreated", "lastModified", "mostInstalled", "mostLiked"));
    // A new filter leaves unset criteria out of the JSON and sends its four flags. Reset gives the
    // others values that are sent too, such as an empty clubID, which makes nine keys.
    filter.Reset();
    const Json sent = ToJson(filter, JsonSerializerSettingsProvider());
    EXPECT_EQ(keys(filter).size(), 9u);
    EXPECT_EQ(sent.At("clubID"), Json(""));
    EXPECT_EQ(sent.At("Pagination").At("perPage"), Json(40));
}

TEST(CommunityRecords, AGroupWithoutANameIsPublishedUnderItsIdAndStaysTheSameRecord) {
    const auto group = AccessoryGroup::NewEmptyGroup("fins", "");
    const CommunityAccessoryGroup published(group, UID("ann"), "Hoppers", "Bellwether");
    // The constructor writes the replacement name into the group it was given, not just into the
    // container.
    EXPECT_EQ(group->name, "fins");
    EXPECT_EQ(published.Name, "fins");
    EXPECT_EQ(published.Value, group);
    EXPECT_EQ(published.read, wire::StoragePermission::Public);
    EXPECT_EQ(published.write, wire::StoragePermission::OwnerOnly);
}

TEST(CommunityRecords, TheGameSortsOnlyWhatTheServerDoesNot) {
    CommunityAccessoryGroupList list = FromJsonText<CommunityAccessoryGroupList>("{}");
    EXPECT_TRUE(list.IsEmpty());
    for (const int installs : {5, 2, 7, 5}) {
        auto entry = std::make_shared<CommunityAccessoryGroup>();
        entry->installCount = installs;
        // More installs go with a later date, so 7 is the newest. The entry with 2 keeps a default
        // date, which has to sort behind all real ones.
        entry->publishAt = installs == 2 ? DateTime() : DateTime::FromUnixSeconds(1'700'000'000 + installs);
        list.Lots().push_back(entry);
    }
    DataContainerFilter filter;
    filter.LastCreated = true;
    list.SortByFilter(filter);
    EXPECT_EQ(list.Lots().back()->installCount, 2); // never published
    filter.MostLiked = true;
    list.SortByFilter(filter);
    std::vector<int> installs;
    for (const auto& entry : list.Lots())
        installs.push_back(entry->installCount);
    // LastCreated is still set beside MostLiked, and the newest still come first: 7, the two 5s
    // with equal dates, then the undated 2.
    EXPECT_EQ(installs, (std::vector<int>{7, 5, 5, 2}));
}

/// The preview controller and the info widget against a real server, without a car: what they do with the answers.
class CommunityGroups : public testing_support::ApiTest {
protected:
    void SetUp() override {
        ApiTest::SetUp();
        CurrentPlayerProvider::SetUID(GetJWTPayload(*client).uid);
    }
    // The uid is static and outlives the fixture, so it is cleared for the tests that follow.
    void TearDown() override { CurrentPlayerProvider::SetUID({}); }

    std::shared_ptr<CommunityGroupsPreviewController> controller =
        std::make_shared<CommunityGroupsPreviewController>(Ref<TuningContext>(), nullptr);

    // Returns the container that Save answered with, and whether the group was stored.
    std::pair<std::shared_ptr<CommunityAccessoryGroup>, bool> Publish(const std::shared_ptr<AccessoryGroup>& group) {
        const auto container =
            std::make_shared<CommunityAccessoryGroup>(group, CurrentPlayerProvider::uid, "", "Regent");
        return Await(controller->Save(container, group));
    }
};

TEST_F(CommunityGroups, AFailedOrRefusedPublishAnswersTheContainerItWasGiven) {
    const auto [stored, published] = Publish(GroupOf("fins-1", 9));
    ASSERT_TRUE(published);
    EXPECT_EQ(stored->ownerID, CurrentPlayerProvider::uid);
    EXPECT_GT(stored->publishAt.Ticks(), 0);

    const auto unknownModel = GroupOf("fins-2", 987654);
    const auto container = std::make_shared<CommunityAccessoryGroup>(unknownModel, CurrentPlayerProvider::uid, "", "");
    const auto [answered, success] = Await(controller->Save(container, unknownModel));
    EXPECT_FALSE(success);
    // A refusal hands back the same container object, so the caller still has a valid record to
    // work with.
    EXPECT_EQ(answered, container);

    auto copy = GroupOf("fins-3", 9);
    // A group with a source counts as a copy of another: it can be neither published nor loaded as
    // a community group.
    copy->source = "fins-1";
    const auto [copyAnswer, copySaved] = Publish(copy);
    EXPECT_FALSE(copySaved);
    EXPECT_FALSE(Await(Service<CommunityGroupService>().Load(copy)));

    // The name search keeps the criteria of the search before it; the others start afresh.
    EXPECT_EQ(Await(controller->FindByName("FINS"))->Count(), 1);
    // The stored group was published for "Regent", so "Bellwether" finds none. The name search
    // after it keeps that vehicle and finds none either, although "FINS" matched before.
    // FindMostInstalled drops both criteria, finds the group again and leaves the name empty.
    EXPECT_EQ(Await(controller->FindByVehicle("Bellwether"))->Count(), 0);
    EXPECT_EQ(Await(controller->FindByName("fins"))->Count(), 0);
    EXPECT_EQ(Await(controller->FindMostInstalled())->Count(), 1);
    EXPECT_EQ(controller->ValueOfFilterByName(), "");
}

TEST_F(CommunityGroups, AnAnswerForAGroupNoLongerSelectedIsDropped) {
    const auto earlier = GroupOf("fins-1", 9);
    ASSERT_TRUE(Publish(earlier).second);
    auto copy = GroupOf("fins-copy", 9);
    copy->source = "elsewhere";

    auto& widget = *Node::Create("Info", {}, LaidOut(&UIAccessoryGroupInfoWidget::Layout))
                        .GetComponent<UIAccessoryGroupInfoWidget>();
    widget.Init(controller);
    // Not awaited, so that the copy is selected while this answer is still on its way. When it
    // arrives, the widget must compare it with the current selection and show nothing.
    const Task<> loading = widget.SelectGroup(earlier);
    widget.SelectGroup(copy);
    Await(loading);
    EXPECT_FALSE(widget.IsShowed());
    EXPECT_FALSE(widget.buttonPublish->interactable);

    // The same group again, this time left selected until the answer is in: now its details appear
    // and the publish button works.
    Await(widget.SelectGroup(earlier));
    EXPECT_TRUE(widget.IsShowed());
    EXPECT_TRUE(widget.buttonPublish->interactable);
    EXPECT_EQ(widget.groupName->GetText(), "Tail fins");
    EXPECT_THAT(widget.publishAt->GetText(), testing::MatchesRegex("PUBLISH AT: .*[0-9].*"));

    // This container was never saved and so has no publish date; the widget shows words in place
    // of a default date.
    widget.ShowGroupReadOnly(
        std::make_shared<CommunityAccessoryGroup>(GroupOf("fins-new", 9), CurrentPlayerProvider::uid, "", "Regent"));
    EXPECT_EQ(widget.publishAt->GetText(), "PUBLISH AT: not published");
}

} // namespace
} // namespace game
