/*
 * Drives a party service without a backend: requests go over a connection whose socket never
 * opened, and news is raised by hand on that socket's event. The tests then read the service's
 * current party, its dirty flag and the log. The flag stays up until it is taken down, so a test
 * clears it before the news whose effect it wants to see. The last test puts a context on top of
 * the service and reads membership and leadership through it.
 */
#include "game/multiplayer/party/party_context.h"
#include "game/multiplayer/party/party_service.h"
#include "support/scene_test.h"

namespace game {
namespace {

/// A connection that says it is up, over a socket that never opened: every request fails at once, as one does when
/// the backend refuses it.
class RefusingConnection final : public IBackendConnection {
public:
    bool IsConnectedAndActive() const override { return true; }
    BackendSocket& Socket() override { return *socket; }
    const std::optional<BackendSession>& Session() const override { return session; }

    // The pointer is const but not the socket behind it, so the const Socket() can still hand out
    // a reference that may be changed.
    const std::shared_ptr<BackendSocket> socket = std::make_shared<BackendSocket>();
    std::optional<BackendSession> session;
};

class Parties : public testing_support::SceneTest {
protected:
    // The members below are initialised before this body runs, so the service is already there.
    Parties() { service->InitService(); }

    // The record travels as JSON, so the service has to read it from a message body and not from a
    // ready object.
    void Hear(SocketMessageKind kind, const auto& record) const {
        connection->socket->onEvent.Raise(SocketEnvelope{.kind = kind, .body = ToJson(record)});
    }

    // Must stay above the service, whose initialiser takes it.
    const std::shared_ptr<RefusingConnection> connection = std::make_shared<RefusingConnection>();
    const std::shared_ptr<PartyService> service = std::make_shared<PartyService>(connection);
    testing_support::LogWatch& log = testing_support::LogWatch::Current();
};

// With no party yet, the service first tries to make one. That request fails at once, and the
// invitation has to stop there with its own line in the log.
TEST_F(Parties, NoInvitationLeavesWhenThePartyCannotBeMade) {
    Await(service->Invite(UID("friend")));
    EXPECT_EQ(log.Count("Failed to create party"), 1);
    EXPECT_EQ(log.Count("No invitation was sent"), 1);
    // One line would follow a refused invitation and the other a sent one, so a sum of zero shows
    // that neither outcome was reached.
    EXPECT_EQ(log.Count("Failed to send invite") + log.Count("Invite sent"), 0) << "an invitation into no party left";
    EXPECT_FALSE(service->CurrentParty());
}

TEST_F(Parties, AClosedPartyIsGoneFromTheScreensAndOnlyThatParty) {
    Party party;
    party.partyId = "p1";
    Hear(SocketMessageKind::Party, party);
    ASSERT_TRUE(service->isDirty && service->CurrentParty());
    service->RemoveFlagIsDirty();

    Hear(SocketMessageKind::PartyClose, wire::PartyRef{"another"});
    EXPECT_FALSE(service->isDirty) << "another party's end changes nothing";
    EXPECT_TRUE(service->CurrentParty());

    Hear(SocketMessageKind::PartyClose, wire::PartyRef{"p1"});
    EXPECT_TRUE(service->isDirty) << "the screens would go on showing the party";
    EXPECT_FALSE(service->CurrentParty());
}

TEST_F(Parties, MembersWhoJoinAndLeaveAreKeptOnceEachAndOnlyForThePartyOfTheEvent) {
    const auto member = [](const char* id) { return UserPresence{.userId = UID(id), .username = id}; };
    Party party;
    party.partyId = "p1";
    party.presences = {member("me")};
    Hear(SocketMessageKind::Party, party);
    // "ana" stands twice in one event and must still end up as one member.
    Hear(SocketMessageKind::PartyPresence,
         wire::PartyPresenceEvent{.partyId = "p1", .joins = {member("ana"), member("bo"), member("ana")}});
    Hear(SocketMessageKind::PartyPresence, wire::PartyPresenceEvent{.partyId = "p1", .leaves = {member("bo")}});
    service->RemoveFlagIsDirty();
    Hear(SocketMessageKind::PartyPresence, wire::PartyPresenceEvent{.partyId = "other", .joins = {member("cy")}});
    EXPECT_FALSE(service->isDirty);
    // The log line speaks of a null party, yet it is also written when the event names a party
    // other than the current one, as here.
    EXPECT_EQ(log.Count("Something went wrong, currentParty is null"), 1);

    std::vector<std::string> names;
    for (const UserPresence& presence : service->CurrentParty()->Presences())
        names.push_back(presence.username);
    EXPECT_EQ(names, (std::vector<std::string>{"me", "ana"}));
    EXPECT_EQ(log.Count("Player bo left the party p1"), 1);
}

TEST_F(Parties, TheContextTellsLeadershipAndTurnsAnyNumberOfNewsIntoOneChange) {
    const auto context = std::make_shared<PartyContext>(service);
    EXPECT_FALSE(context->IsPartyMember() || context->IsAmPartyLeader());
    EXPECT_TRUE(context->Members().empty());

    Party party;
    party.partyId = "p1";
    party.self = {.userId = UID("me"), .username = "me"};
    party.leader = {.userId = UID("ana"), .username = "ana"};
    party.presences = {party.self, party.leader};
    Hear(SocketMessageKind::Party, party);
    Hear(SocketMessageKind::PartyLeader, wire::PartyLeaderEvent{.partyId = "p1", .presence = party.self});
    EXPECT_TRUE(context->IsPartyMember());
    EXPECT_TRUE(context->IsAmPartyLeader()) << "the lead passed to the player";
    EXPECT_EQ(context->Members().size(), 2u);

    // CheckUpdates uses up what has gathered: the party and its new leader give one true, and the
    // next call gives false.
    EXPECT_TRUE(context->CheckUpdates()) << "two pieces of news, one change";
    EXPECT_FALSE(context->CheckUpdates());
}

} // namespace
} // namespace game
