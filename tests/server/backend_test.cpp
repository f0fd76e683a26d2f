/*
 * Runs a real server and talks to it over HTTP and web sockets, to check sign-in, chat channels,
 * parties, leaderboards and the limits on a socket. The tests mostly open a BackendPlayer for a
 * Player of the fixture and alternate requests with awaited events. While a request waits for its
 * answer, other envelopes go into that player's event queue; Await then takes the oldest first and
 * drops those of another kind. So the order of Await calls matters: waiting for a late event loses
 * the earlier ones. That an event does not come is shown by a short wait that ends in null.
 */
#include "server/backend_player.h"
#include "server/event_runs.h"
#include "server/server_test.h"
#include "wire/backend/chat.h"

namespace testing_support {
namespace {

using namespace event_runs;
using Kind = wire::SocketMessageKind;
using Code = wire::SocketError::Code;
using wire::BackendLimits;

// Refusal gives a plain int, with -1 for no error, so the codes are cast here once to be compared
// with it.
constexpr int notAllowed = static_cast<int>(Code::NotAllowed);
constexpr int badInput = static_cast<int>(Code::BadInput);

// Adds a third player, who serves as the outsider where Ann and Bob share a club, a channel or a
// party. A Player alone has no socket; a test opens one by making a BackendPlayer, which keeps a
// reference to the Player and so must not outlive it.
struct Backend : ServerTest {
    Player cat = NewPlayer();
};

TEST_F(Backend, SignsInOnlyTheTokensOwnPlayer) {
    // Returns the raw reply, so that the tests below can compare the body as text.
    const auto signIn = [](const Player& caller, const std::string& customId) {
        return caller.Send("POST", "backend/signin/custom", Json(Object{{"customId", customId}}).Dump());
    };
    // Ann's token is sent with Bob's id, then with her own id under another name than the
    // "curbhop" that SignIn uses. Both get the body null instead of a session.
    EXPECT_EQ(signIn(ann, wire::BackendCustomId(bob.id, "curbhop")).body, "null");
    EXPECT_EQ(signIn(ann, wire::BackendCustomId(ann.id, "another")).body, "null");
    // The empty argument stands where the token goes: the right id without a token is turned away
    // with 401.
    EXPECT_EQ(HttpConnection(server.Url())
                  .Exchange(HttpConnection::Request(
                      "POST", "backend/signin/custom", "",
                      Json(Object{{"customId", wire::BackendCustomId(ann.id, "curbhop")}}).Dump()))
                  .status,
              401);

    const Json session = BackendPlayer::SignIn(ann);
    EXPECT_EQ(List(session.At("userId"), session.At("token").AsText().empty()), List(ann.id, false));
    // Neither kind of token passes for the other.
    EXPECT_EQ(HttpConnection(server.Url())
                  .Exchange(HttpConnection::Request("GET", "profile/my", session.At("token").AsText()))
                  .status,
              401);
    // A web socket handshake that succeeds answers 101. The player's own token and no token at all
    // both get 401; the session's token opens the socket.
    EXPECT_EQ(WebSocketClient(server.Url(), "backend/socket", ann.token).status, 401);
    EXPECT_EQ(WebSocketClient(server.Url(), "backend/socket").status, 401);
    EXPECT_EQ(WebSocketClient(server.Url(), "backend/socket", session.At("token").AsText()).status, 101);
}

TEST_F(Backend, ARefreshTokenServesOnce) {
    const Json session = BackendPlayer::SignIn(ann);
    // The refresh token in the body is all that identifies the caller, as the request carries no
    // other token.
    const auto refresh = [&](const Json& token) {
        return Json::Parse(HttpConnection(server.Url())
                               .Exchange(HttpConnection::Request("POST", "backend/session/refresh", "",
                                                                 Json(Object{{"refreshToken", token}}).Dump()))
                               .body);
    };
    // The first refresh gives a new pair and uses up the old refresh token, so the same call again
    // gives null, like a made-up token.
    const Json renewed = refresh(session.At("refreshToken"));
    EXPECT_EQ(renewed.At("userId"), ann.id);
    EXPECT_NE(renewed.At("refreshToken"), session.At("refreshToken"));
    EXPECT_TRUE(refresh(session.At("refreshToken")).IsNull());
    EXPECT_TRUE(refresh("made up").IsNull());
    // Here the token travels in the query of the address, the other way in which the socket takes
    // it.
    EXPECT_EQ(WebSocketClient(server.Url(), "backend/socket?token=" + renewed.At("token").AsText()).status, 101);

    // The renewed refresh token has not been used yet, so its age alone can be why it is refused
    // after 31 days.
    Pass(std::chrono::days(31));
    EXPECT_TRUE(refresh(renewed.At("refreshToken")).IsNull());
}

TEST_F(Backend, ALineReachesTheChannelAsSentUnderItsSendersName) {
    BackendPlayer a(ann), b(bob);
    a.Join("main");
    // The answer to a join lists everybody present, the joiner too. The order is left open, hence
    // the unordered comparison.
    const Json joined = b.Join("main");
    EXPECT_THAT(Each(joined.At("presences"), "userId").AsArray(),
                testing::UnorderedElementsAre(Json(ann.id), Json(bob.id)));
    // Await returns the first presence event in the queue, so this also shows that Ann was sent
    // none for her own joining.
    EXPECT_EQ(a.Await(Kind::ChannelPresence).At("joins").AsArray().at(0).At("userId"), bob.id);

    // The member's name claims another sender; the server says who sent it.
    const std::string content = Json(Object{{b.Nick(), "<b>hi</b> [b]there[/b]"}}).Dump();
    // Sent with Do, as Write would put Ann's own name into the content. The content must come back
    // byte for byte, markup included, with the code that the acknowledgement gave.
    const Json ack = a.Do(Kind::ChatWrite, Object{{"channelId", "main"}, {"content", content}});
    const Json line = b.Await(Kind::ChatMessage);
    EXPECT_EQ(List(line.At("senderId"), line.At("username"), line.At("content"), line.At("code")),
              List(ann.id, a.Nick(), content, ack.At("code")));
    // Ann's copy may already have been queued while Do waited for the acknowledgement; Await finds
    // it in either case.
    EXPECT_EQ(a.Await(Kind::ChatMessage).At("content"), content); // the sender hears it too

    // A line break, a control character and an empty text are refused even under the sender's
    // right name.
    for (const std::string text : {"two\nlines", "bell\x07", ""})
        EXPECT_EQ(a.Refusal(Kind::ChatWrite,
                            Object{{"channelId", "main"}, {"content", Json(Object{{a.Nick(), text}}).Dump()}}),
                  badInput)
            << text;
    // The content must be an object with a text in it: an array, an empty object, a number as the
    // value and plain text are all bad input.
    for (const std::string bad : {std::string("[\"hi\"]"), std::string("{}"), std::string("{\"x\":1}"),
                                  std::string("not json"), std::string(3000, 'x')})
        EXPECT_EQ(a.Refusal(Kind::ChatWrite, Object{{"channelId", "main"}, {"content", bad}}), badInput) << bad;
}

TEST_F(Backend, HistoryIsTheNewestLinesAndKeepsNoMoreThanItsBound) {
    {
        // The inner block closes this socket before Ann opens another further down, since a player
        // has one socket at a time.
        BackendPlayer a(ann);
        a.Join("group#7");
        // The lines of a channel are numbered from 1 in their codes, so these are 1 to 25 and the
        // checks can name a line by its code.
        for (int i = 1; i <= 25; ++i)
            a.Write("group#7", fmt::format("line {}", i));
        // Without "forward" the page runs from the newest line back: ten lines from 25 down to 16.
        const Json page = a.Do(Kind::ChatHistory, Object{{"channelId", "group#7"}, {"limit", 10}});
        EXPECT_EQ(page.At("messages").AsArray().front().At("code"), 25);
        EXPECT_EQ(page.At("messages").AsArray().back().At("code"), 16);
        // "forward" turns the order round but not the choice of lines: the same ten, now beginning
        // with 16.
        const Json forward =
            a.Do(Kind::ChatHistory, Object{{"channelId", "group#7"}, {"limit", 10}, {"forward", true}});
        EXPECT_EQ(forward.At("messages").AsArray().front().At("code"), 16);
    }
    // Many players together write past the bound, each within what one socket may send.
    std::vector<Player> writers;
    // All writers are made before the first socket is opened, because a BackendPlayer refers to
    // its Player and a growing vector may move its elements.
    for (int i = 0; i < 6; ++i)
        writers.push_back(NewPlayer());
    for (const Player& writer : writers) {
        // A new socket for each writer brings a new allowance, of which the join and 35 lines use
        // 36 requests.
        BackendPlayer w(writer);
        w.Join("group#7");
        for (int i = 0; i < 35; ++i)
            w.Write("group#7", "more");
    }
    BackendPlayer a(ann);
    a.Join("group#7");
    // The codes go on counting over all writers: 25 + 6 * 35 = 235 for the newest line. A limit of
    // 100 is accepted here and 101 is refused below.
    const Json all = a.Do(Kind::ChatHistory, Object{{"channelId", "group#7"}, {"limit", 100}});
    EXPECT_EQ(all.At("messages").AsArray().front().At("code"), 235);
    EXPECT_EQ(a.Refusal(Kind::ChatHistory, Object{{"channelId", "group#7"}, {"limit", 101}}), badInput);
}

TEST_F(Backend, NobodyReadsOrWritesAChannelThatIsNotTheirs) {
    EXPECT_TRUE(ann.Does("club/create", "Hoppers"));
    BackendPlayer a(ann), b(bob), c(cat);
    // Both ends derive the same channel id from the two player ids. Cat belongs neither to this
    // channel nor to the club.
    const std::string privateAB = wire::PrivateChannelId(ann.id, bob.id);
    a.Join("club#Hoppers");
    a.Join(privateAB);
    b.Join(privateAB);
    a.Join("main");

    // Joining, reading and writing without the right.
    for (const std::string channel : {std::string("club#Hoppers"), privateAB, "main:" + cat.id}) {
        // The third channel contains Cat's own id and is refused to her all the same. Each request
        // is checked by itself, so that being refused the join is not what keeps her from reading
        // or writing.
        EXPECT_EQ(c.Refusal(Kind::ChatJoin, Object{{"target", channel}}), notAllowed) << channel;
        EXPECT_EQ(c.Refusal(Kind::ChatHistory, Object{{"channelId", channel}}), notAllowed) << channel;
        EXPECT_EQ(c.Refusal(Kind::ChatWrite, Object{{"channelId", channel}, {"content", R"({"c":"hi"})"}}), notAllowed)
            << channel;
    }
    // Anyone here may join "main", but Cat has not done so yet, and writing needs the join first.
    EXPECT_EQ(c.Refusal(Kind::ChatWrite, Object{{"channelId", "main"}, {"content", R"({"c":"hi"})"}}), notAllowed);
    // A target that is no channel at all is bad input, which sets it apart from a channel that
    // exists for others.
    EXPECT_EQ(c.Refusal(Kind::ChatJoin, Object{{"target", "nowhere"}}), badInput);

    // A line goes to its own channel only.
    a.Write(privateAB, "just us");
    EXPECT_EQ(b.Await(Kind::ChatMessage).At("channelId"), privateAB);
    // Cat now shares "main" with Ann, so the silence that follows shows that Ann's club line
    // stayed in the club's channel.
    c.Join("main");
    a.Write("club#Hoppers", "club only");
    EXPECT_TRUE(c.Await(Kind::ChatMessage, std::chrono::milliseconds(300)).IsNull());

    // Who leaves the club hears no more of its channel.
    EXPECT_TRUE(ann.Does("club/my/invite/player", bob.id));
    EXPECT_TRUE(bob.Does("club/request/accept", Object{{"UID", bob.id}, {"ClubName", "Hoppers"}}));
    // Bob has to be in the channel while he is a member, or his silence after leaving would prove
    // nothing. He leaves over HTTP, so the server itself must take his open socket out of the
    // channel.
    b.Join("club#Hoppers");
    EXPECT_TRUE(bob.Does("club/my/leave"));
    a.Write("club#Hoppers", "bob has gone");
    EXPECT_TRUE(b.Await(Kind::ChatMessage, std::chrono::milliseconds(300)).IsNull());

    // Blocking ends a private conversation, either way round.
    EXPECT_TRUE(bob.Does("followers/block", ann.id));
    // Bob alone has blocked, yet both directions are refused, on sockets that had joined the
    // channel before.
    EXPECT_EQ(a.Refusal(Kind::ChatWrite, Object{{"channelId", privateAB}, {"content", R"({"a":"still there?"})"}}),
              notAllowed);
    EXPECT_EQ(b.Refusal(Kind::ChatWrite, Object{{"channelId", privateAB}, {"content", R"({"b":"no"})"}}), notAllowed);
}

TEST_F(Backend, AMemberKickedOrGoneIsOutOfTheClubsChannelThoughTheSocketStaysOpen) {
    EXPECT_TRUE(ann.Does("club/create", "Hoppers"));
    BackendPlayer a(ann), b(bob);
    a.Join("club#Hoppers");
    const Object inClub{{"UID", bob.id}, {"ClubName", "Hoppers"}};
    // Both ways out of the club must have the same effect, so they go through the same checks. The
    // callbacks refer to inClub, which has to be declared before them.
    const std::pair<const char*, std::function<bool()>> endings[] = {
        {"kicked", [&] { return ann.Does("club/my/member/kick", inClub); }},
        {"gone", [&] { return bob.Does("club/my/leave"); }},
    };
    for (const auto& [how, end] : endings) {
        // Either ending takes Bob out, so each round makes him a member again. The checks mean
        // nothing without that, hence ASSERT.
        ASSERT_TRUE(ann.Does("club/my/invite/player", bob.id) && bob.Does("club/request/accept", inClub));
        b.Join("club#Hoppers");
        b.Write("club#Hoppers", "hello");
        ASSERT_TRUE(end()) << how;
        // Without this the Await below would find his own "hello" in the queue and take it for a
        // line sent after he was out.
        b.events.clear(); // the line of its own that it heard

        // Bob joined on this very socket, so a refusal here shows that an earlier join does not
        // outlast the membership.
        EXPECT_EQ(b.Refusal(Kind::ChatWrite, Object{{"channelId", "club#Hoppers"}, {"content", R"({"b":"still?"})"}}),
                  notAllowed)
            << how;
        EXPECT_EQ(b.Refusal(Kind::ChatHistory, Object{{"channelId", "club#Hoppers"}, {"limit", 10}}), notAllowed)
            << how;
        EXPECT_EQ(b.Refusal(Kind::ChatJoin, Object{{"target", "club#Hoppers"}}), notAllowed) << how;
        a.Write("club#Hoppers", "without bob");
        EXPECT_TRUE(b.Await(Kind::ChatMessage, std::chrono::milliseconds(300)).IsNull()) << how;
        // Ann is in the channel already; joining again is how she gets a fresh list of who is
        // present, and Bob must be missing from it.
        EXPECT_EQ(Each(a.Join("club#Hoppers").At("presences"), "userId"), List(ann.id)) << how;
    }
}

TEST_F(Backend, AnInvitationBringsAPlayerIntoTheParty) {
    BackendPlayer a(ann), b(bob), c(cat);
    const Json party = a.Do(Kind::PartyCreate, Object{{"open", false}, {"maxSize", 8}});
    const std::string id = party.At("partyId").AsText();
    EXPECT_EQ(party.At("leader").At("userId"), ann.id);

    // Uses Ask and not Do, since some invitations are meant to fail: the callers read "payload" of
    // the body after a success and "code" after a refusal. The payload is JSON text within the
    // JSON envelope, so it is dumped separately.
    const auto invite = [&](BackendPlayer& from, const std::string& to, const Json& partyId) {
        return from.Ask(Kind::Rpc, Object{{"id", "invite-to-party"},
                                          {"payload", Json(Object{{"uid", to}, {"partyId", partyId}}).Dump()}});
    };
    // A closed party takes nobody uninvited.
    EXPECT_EQ(b.Refusal(Kind::PartyJoin, Object{{"partyId", id}}), notAllowed);
    // "delivered" tells whether the invited player was reached; Bob has a socket open, so it is
    // true.
    EXPECT_EQ(invite(a, bob.id, id).At("body").At("payload"), R"({"delivered":true})");
    const Json notification = b.Await(Kind::Notification);
    EXPECT_EQ(notification.At("code"), 1);
    // The notification's content is a JSON text as well and has to be parsed a second time.
    EXPECT_EQ(Json::Parse(notification.At("content").AsText()).At("inviter"), ann.id);

    b.Do(Kind::PartyJoin, Object{{"partyId", id}});
    // The newcomer gets the whole party, with the leader first, while those already in it get just
    // the change, as the next check shows.
    EXPECT_EQ(Each(b.Await(Kind::Party).At("presences"), "userId"), List(ann.id, bob.id));
    EXPECT_EQ(a.Await(Kind::PartyPresence).At("joins").AsArray().at(0).At("userId"), bob.id);

    // Only the leader removes, and nobody invites themself, into a party that is not theirs, or with no party.
    EXPECT_EQ(b.Refusal(Kind::PartyRemove, Object{{"partyId", id}, {"presence", Object{{"userId", ann.id}}}}),
              notAllowed);
    // In turn: Ann invites herself, Cat invites into a party that she is not in, and Ann names no
    // party. The first two lack the right, the last is bad input.
    EXPECT_EQ(invite(a, ann.id, id).At("body").At("code"), notAllowed);
    EXPECT_EQ(invite(c, bob.id, id).At("body").At("code"), notAllowed);
    EXPECT_EQ(invite(a, cat.id, nullptr).At("body").At("code"), badInput);
    EXPECT_TRUE(cat.Does("followers/block", ann.id));
    EXPECT_EQ(invite(a, cat.id, id).At("body").At("code"), notAllowed);
    // Two of the refused invitations were addressed to Cat; neither may have reached her.
    EXPECT_TRUE(c.Await(Kind::Notification, std::chrono::milliseconds(300)).IsNull());

    b.Do(Kind::PartyLeave, Object{{"partyId", id}});
    EXPECT_EQ(a.Await(Kind::PartyPresence).At("leaves").AsArray().at(0).At("userId"), bob.id);
}

TEST_F(Backend, ANewNicknameShowsAtOnceOnTheOpenSocket) {
    BackendPlayer a(ann), b(bob);
    a.Join("main");
    b.Join("main");
    // The party is open, so Bob can join it, and later join it again, without an invitation.
    const std::string id = a.Do(Kind::PartyCreate, Object{{"open", true}, {"maxSize", 8}}).At("partyId").AsText();
    b.Do(Kind::PartyJoin, Object{{"partyId", id}});
    // Takes the event that still shows the old name out of the queue, so that it cannot be
    // mistaken for the one awaited after the rename.
    b.Await(Kind::Party);
    ASSERT_EQ(ann.Post("profile/nickname/change", "Ann.Renamed"), Json("Ann.Renamed"));

    // A line is sent and stored under the new name, and the history reads it back so.
    a.Write("main", "after the rename");
    // Nick still gives the old name, because it reads the session from the sign-in, and Write puts
    // that into the content. The new name can therefore come only from the server.
    EXPECT_EQ(b.Await(Kind::ChatMessage).At("username"), "Ann.Renamed");
    const Json history = b.Do(Kind::ChatHistory, Object{{"channelId", "main"}, {"limit", 1}});
    EXPECT_EQ(history.At("messages").AsArray().at(0).At("username"), "Ann.Renamed");
    EXPECT_EQ(a.Do(Kind::Account, Object{}).At("username"), "Ann.Renamed");

    // What the party and the channel tell of her, too.
    const Json channel = b.Join("main");
    const Json& presences = channel.At("presences");
    EXPECT_THAT(Each(presences, "username").AsArray(), testing::Contains(Json("Ann.Renamed")));
    // Bob goes out and in again because joining is what sends him the Party event. Ann stays, so
    // the party lives on with her as its leader.
    b.Do(Kind::PartyLeave, Object{{"partyId", id}});
    b.Do(Kind::PartyJoin, Object{{"partyId", id}});
    EXPECT_EQ(b.Await(Kind::Party).At("leader").At("username"), "Ann.Renamed");
    a.Do(Kind::Rpc,
         Object{{"id", "invite-to-party"}, {"payload", Json(Object{{"uid", bob.id}, {"partyId", id}}).Dump()}});
    EXPECT_THAT(b.Await(Kind::Notification).At("content").AsText(), testing::HasSubstr("Ann.Renamed invite"));
}

TEST_F(Backend, APartyOutlivesItsLeaderAndForgetsWhoWentAway) {
    BackendPlayer a(ann);
    // Held by pointer so that the test can close Bob's socket midway.
    auto b = std::make_unique<BackendPlayer>(bob);
    auto c = std::make_unique<BackendPlayer>(cat);
    // With room for two, Ann and Bob fill the party, and even an open party then refuses Cat.
    const std::string id = a.Do(Kind::PartyCreate, Object{{"open", true}, {"maxSize", 2}}).At("partyId").AsText();
    b->Do(Kind::PartyJoin, Object{{"partyId", id}});
    EXPECT_EQ(c->Refusal(Kind::PartyJoin, Object{{"partyId", id}}), notAllowed); // full

    a.Do(Kind::PartyPromote, Object{{"partyId", id}, {"presence", Object{{"userId", bob.id}}}});
    // Taking this event out matters for later: the next PartyLeader that Ann awaits must be the
    // one caused by Bob's going.
    EXPECT_EQ(a.Await(Kind::PartyLeader).At("presence").At("userId"), bob.id);
    // Ann has handed over the lead and with it the right to remove.
    EXPECT_EQ(a.Refusal(Kind::PartyRemove, Object{{"partyId", id}, {"presence", Object{{"userId", bob.id}}}}),
              notAllowed);
    b->Do(Kind::PartyRemove, Object{{"partyId", id}, {"presence", Object{{"userId", ann.id}}}});
    // For the removed player the party closes, though it goes on for Bob: Ann can join it again by
    // the same id.
    EXPECT_EQ(a.Await(Kind::PartyClose).At("partyId"), id);

    a.Do(Kind::PartyJoin, Object{{"partyId", id}});
    b.reset(); // a closed socket leaves the party, and its lead passes on
    // Awaiting this before Cat joins also makes sure that the server has noticed the closed
    // socket; until then the party of two would still be full.
    EXPECT_EQ(a.Await(Kind::PartyLeader).At("presence").At("userId"), ann.id);
    c->Do(Kind::PartyJoin, Object{{"partyId", id}});
}

TEST_F(Backend, EachBoardKeepsItsOwnOrderAndOperator) {
    BackendPlayer a(ann), b(bob), c(cat);
    // Each entry comes from a run that the server judged, with the score that it accepted; the score that the write
    // names is not looked at.
    struct Case {
        // Names the board as the requests do.
        std::string board;
        // The contest whose runs count for that board.
        int contest;
        // Turns a number from the lists below into the result that the run reports.
        std::function<Json(int64_t)> result;
        std::vector<int64_t> ann, bob, cat; ///< played and written in turn
        // The players' ids from first to third place.
        std::vector<std::string> order;
        // What the board must show for Ann after all her runs.
        int64_t annScore;
    };
    // The boards differ in how they combine and sort. Hopping adds one point for each win, so
    // Ann's three give 3, before Bob's 2 and Cat's 1. The checkpoint race keeps the lowest time:
    // Ann's 83500 stays when 90000 follows, and Bob's 70000 leads. It is reported in seconds, so
    // 83500 becomes 83.5. The dance keeps the highest score: Ann's 500 stays when 200 follows, and
    // Bob's 700 leads.
    const Case cases[] = {
        {"hopping-dockside",
         hopping,
         [](int64_t) { return Hop(true, 0); },
         {1, 1, 1},
         {1, 1},
         {1},
         {ann.id, bob.id, cat.id},
         3},
        {"checkpoint-harbour-road",
         checkpointRace,
         [](int64_t milliseconds) { return Race(true, static_cast<double>(milliseconds) / 1000); },
         {83500, 90000},
         {70000},
         {99000},
         {bob.id, ann.id, cat.id},
         83500},
        {"dance-classic",
         classicDance,
         [](int64_t score) { return Dance(static_cast<double>(score)); },
         {500, 200},
         {700},
         {100},
         {bob.id, ann.id, cat.id},
         500},
    };
    // Plays a whole run and then enters it. The largest possible score is named in the write, so a
    // board that used it would fail the checks at once. The two minutes that pass cover the
    // slowest race here, 99 seconds.
    const auto write = [](BackendPlayer& player, const Case& test, int64_t score) {
        const Json session = Start(player.player, test.contest);
        Pass(2min);
        EXPECT_TRUE(Stop(player.player, session, test.result(score))) << test.board;
        return player.Do(Kind::LeaderboardWrite, Object{{"leaderboardId", test.board},
                                                        {"score", std::numeric_limits<int64_t>::max()},
                                                        {"metadata", R"({"vehicleID":"Fine_1"})"}});
    };
    for (const Case& test : cases) {
        for (const int64_t score : test.ann)
            write(a, test, score);
        for (const int64_t score : test.bob)
            write(b, test, score);
        for (const int64_t score : test.cat)
            write(c, test, score);
        const Json list = a.Do(Kind::LeaderboardList, Object{{"leaderboardId", test.board}, {"limit", 100}});
        EXPECT_EQ(Each(list.At("records"), "ownerId"), List(test.order[0], test.order[1], test.order[2])) << test.board;
        EXPECT_EQ(Each(list.At("records"), "rank"), List(1, 2, 3)) << test.board;
        // Finds Ann's row by her place in the expected order, such as index 1 for the dance.
        const Json own = list.At("records").AsArray().at(std::ranges::find(test.order, ann.id) - test.order.begin());
        EXPECT_EQ(List(own.At("score"), own.At("username"), own.At("metadata")),
                  List(test.annScore, a.Nick(), R"({"vehicleID":"Fine_1"})"))
            << test.board;
    }

    // The caller's own row comes with a page that it is not on.
    const Json top = c.Do(Kind::LeaderboardList,
                          Object{{"leaderboardId", "dance-classic"}, {"limit", 1}, {"ownerIds", List(cat.id)}});
    EXPECT_EQ(Each(top.At("records"), "ownerId"), List(bob.id));
    EXPECT_EQ(List(top.At("ownerRecords").AsArray().at(0).At("rank"), top.At("nextCursor")), List(3, 1));
    // The same limit of one, centred on the caller, gives Cat's own row and not the top of the
    // board.
    const Json around = c.Do(Kind::LeaderboardAround, Object{{"leaderboardId", "dance-classic"}, {"limit", 1}});
    EXPECT_EQ(Each(around.At("records"), "ownerId"), List(cat.id));

    EXPECT_EQ(a.Refusal(Kind::LeaderboardWrite, Object{{"leaderboardId", "made-up"}, {"score", 1}}),
              static_cast<int>(Code::NotFound));
    // The score named is not what gets entered, yet it must not be negative. Ann has no run for
    // this board, and the answer is still bad input, not a missing right.
    EXPECT_EQ(a.Refusal(Kind::LeaderboardWrite, Object{{"leaderboardId", "dance-show"}, {"score", -1}}), badInput);
    // Whoever lists the board is shown its metadata, which is held to the rules of any shown text.
    for (const std::string metadata : {std::string("{\"vehicleID\":\"Fine\xe2\x80\xae_1\"}"),
                                       std::string(R"({"vehicleID":"Fine\u2066_1"})"), std::string("not json")})
        EXPECT_EQ(a.Refusal(Kind::LeaderboardWrite,
                            Object{{"leaderboardId", "dance-show"}, {"score", 1}, {"metadata", metadata}}),
                  badInput)
            << metadata;
}

TEST_F(Backend, ABoardTakesOnlyAJudgedRunOfItsOwnContestAndEachRunOnce) {
    BackendPlayer a(ann);
    // Gives -1 when the entry is accepted, otherwise the code of the refusal.
    const auto write = [&](const std::string& board) {
        return a.Refusal(Kind::LeaderboardWrite, Object{{"leaderboardId", board}, {"score", 1}});
    };
    // Tells whether the server accepted the result, which is a separate question from whether the
    // run may enter a board.
    const auto play = [&](int contest, const Json& result) {
        const Json session = Start(ann, contest);
        Pass(2min);
        return Stop(ann, session, result);
    };
    EXPECT_EQ(write("dance-classic"), notAllowed) << "no run at all";

    ASSERT_TRUE(play(classicDance, Dance(500)));
    // The refused try must not use up the run: the next line enters the same run on its proper
    // board.
    EXPECT_EQ(write("dance-show"), notAllowed) << "a run of another contest";
    EXPECT_EQ(write("dance-classic"), -1);
    EXPECT_EQ(write("dance-classic"), notAllowed) << "the same run again";

    // The server accepts the result of a lost run, as ASSERT_TRUE demands, but such a run has
    // nothing to enter.
    ASSERT_TRUE(play(hopping, Hop(false, 0)));
    EXPECT_EQ(write("hopping-dockside"), notAllowed) << "a lost contest wins no point";
    ASSERT_TRUE(play(checkpointRace, Race(false, 20)));
    EXPECT_EQ(write("checkpoint-harbour-road"), notAllowed) << "nor does a lost race have a time";

    // A run that is still open, or whose result was refused, enters nothing: the latest stopped run does, once.
    ASSERT_TRUE(play(classicDance, Dance(900)));
    // This run is left open on purpose, and the next one reports a score too high to be accepted.
    // The run with 900 before them is thus still the latest that counts.
    Start(ann, classicDance);
    ASSERT_FALSE(play(classicDance, Dance(1e12)));
    EXPECT_EQ(write("dance-classic"), -1);
    const Json mine = a.Do(Kind::LeaderboardAround, Object{{"leaderboardId", "dance-classic"}, {"limit", 1}});
    // 900 has replaced the 500 entered earlier, which shows which run the write took.
    EXPECT_EQ(mine.At("ownerRecords").AsArray().at(0).At("score"), 900);
    // The run with 900 is used up now, and neither the open nor the refused one steps into its
    // place.
    EXPECT_EQ(write("dance-classic"), notAllowed);
}

TEST_F(Backend, OneSocketAPlayerAndBoundsOnEach) {
    BackendPlayer first(ann);
    first.Join("main");
    BackendPlayer second(ann);
    // The older socket is told why it ends before it closes; the newer one goes on working.
    EXPECT_EQ(first.Await(Kind::Error).At("code"), static_cast<int>(Code::SessionEnded));
    EXPECT_FALSE(first.Next(std::chrono::seconds(2)).has_value());
    second.Do(Kind::Ping, nullptr);

    // A burst beyond what a socket may send is turned away, and the socket stays.
    int tooFast = 0;
    // Each ping waits for its answer, and a refused one adds 1 to the count. Just that some are
    // refused is checked, not how many.
    for (int i = 0; i < 60; ++i)
        tooFast += second.Refusal(Kind::Ping, nullptr) == static_cast<int>(Code::TooFast);
    EXPECT_GT(tooFast, 0);
    EXPECT_EQ(second.Refusal(Kind::ChatMessage, nullptr), badInput); // what only the server sends

    // A frame beyond the bound closes the socket.
    second.socket.Send(std::string(20 << 10, ' '));
    // Next gives nothing on mere silence too, so IsOpen is needed to tell a closed socket from a
    // quiet one. The frame sent is 20480 bytes.
    EXPECT_FALSE(second.Next(std::chrono::seconds(2)).has_value());
    EXPECT_FALSE(second.socket.IsOpen());
}

TEST_F(Backend, NothingOfAClosedSocketStaysBehind) {
    // Sockets that were in channels and in parties, some their own and some another's, and have closed.
    std::vector<Player> gone;
    // The list is complete before sockets refer to its elements, which must not move afterwards.
    for (int i = 0; i < 20; ++i)
        gone.push_back(NewPlayer());
    std::vector<Json> parties;
    {
        // Kept in a vector so that all twenty are open together and close together at the end of
        // the block.
        std::vector<std::unique_ptr<BackendPlayer>> sockets;
        for (const Player& player : gone) {
            BackendPlayer& socket = *sockets.emplace_back(std::make_unique<BackendPlayer>(player));
            socket.Join("main");
            socket.Join("group#3");
            parties.push_back(socket.Do(Kind::PartyCreate, Object{{"open", true}, {"maxSize", 8}}).At("partyId"));
        }
        // Every second player joins the party of the one before: 1 joins that of 0, 3 that of 2,
        // and so on.
        for (size_t i = 1; i < sockets.size(); i += 2)
            sockets[i]->Do(Kind::PartyJoin, Object{{"partyId", parties[i - 1]}});
    }

    BackendPlayer a(ann);
    Json inMain;
    // The server notices the closed sockets in its own time, so the test asks again every 20 ms,
    // for up to 5 seconds, until Ann is alone in the channel.
    for (const auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
        inMain = Each(a.Join("main").At("presences"), "userId");
        if (inMain == List(ann.id))
            break;
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(inMain, List(ann.id));
    EXPECT_EQ(Each(a.Join("group#3").At("presences"), "userId"), List(ann.id));
    // NotFound, and not a refusal for lack of right, shows that the parties themselves are gone.
    for (const Json& party : parties)
        EXPECT_EQ(a.Refusal(Kind::PartyJoin, Object{{"partyId", party}}), static_cast<int>(Code::NotFound));
    const Json mine = a.Do(Kind::PartyCreate, Object{{"open", true}, {"maxSize", 8}}).At("partyId");
    // Inviting a player who is away is no error, so Do is right here; the answer only says that it
    // reached nobody.
    const Json invited =
        a.Do(Kind::Rpc, Object{{"id", "invite-to-party"},
                               {"payload", Json(Object{{"uid", gone[1].id}, {"partyId", mine}}).Dump()}});
    EXPECT_EQ(invited.At("payload"), R"({"delivered":false})") << "nobody is connected as that player";
    // Whoever comes back starts afresh, in no party.
    BackendPlayer back(gone[1]);
    // This player had been in the party of gone[0] when the socket closed; the new party must list
    // nobody else.
    EXPECT_EQ(Each(back.Do(Kind::PartyCreate, Object{{"open", true}, {"maxSize", 8}}).At("presences"), "userId"),
              List(gone[1].id));
}

TEST_F(Backend, ASocketThatStopsAnsweringIsClosed) {
    // The changed setting counts for the server built from it on the next line. Ann, Bob and Cat
    // belong to the fixture's server, so this one needs players of its own.
    settings.http.socketIdle = 500ms;
    const server::Server impatient(settings);
    const Player dan(impatient.Url(), "device-of-dan");
    const Player eve(impatient.Url(), "device-of-eve");
    BackendPlayer quiet(dan), awake(eve);
    // Only the one that answers the server's pings is still there.
    for (const auto end = std::chrono::steady_clock::now() + 2s; std::chrono::steady_clock::now() < end;)
        awake.Next(100ms);
    // Nothing has read from this socket for two seconds, four times the idle limit, so it had no
    // chance to answer a ping. The other was read every 100 ms throughout.
    EXPECT_FALSE(quiet.Next(1s).has_value());
    EXPECT_FALSE(quiet.socket.IsOpen());
    EXPECT_TRUE(awake.Do(Kind::Ping, nullptr).IsNull());
    EXPECT_TRUE(awake.socket.IsOpen());
}

TEST_F(Backend, AReaderThatStopsIsClosedWhileItsAnswersAreStillBeingWritten) {
    // Limits how long the server waits for a reader that takes nothing; the short value keeps the
    // test short.
    settings.http.patience = 500ms;
    const server::Server impatient(settings);
    std::vector<Player> writers;
    // Three writers share the 102 lines, since one socket could not send them all in a burst.
    for (int i = 0; i < 3; ++i)
        writers.emplace_back(impatient.Url(), fmt::format("device-of-writer-{}", i));
    const Player dan(impatient.Url(), "device-of-dan");
    // A hundred lines of the longest, so that each page of history is most of what may wait for a reader.
    for (const Player& writer : writers) {
        BackendPlayer w(writer);
        w.Join("group#1");
        // The 100 characters held back leave room for the sender's name and the JSON around the
        // text, which count towards the content.
        for (int i = 0; i < 34; ++i)
            w.Write("group#1", std::string(BackendLimits::largestChatContent - 100, 'x'));
    }

    // Dan asks for page after page, far more than the network holds, and reads none of them.
    BackendPlayer slow(dan);
    slow.Join("group#1");
    // With the join before it, this stays one request below the burst, so that none is turned away
    // for speed. The requests go straight to the socket because Ask would read the answers; their
    // cids start at 100, clear of those that Ask counts from 1.
    for (int i = 0; i < BackendLimits::requestBurst - 2; ++i)
        slow.socket.Send(Json(Object{{"kind", static_cast<int>(Kind::ChatHistory)},
                                     {"cid", 100 + i},
                                     {"body", Object{{"channelId", "group#1"}, {"limit", BackendLimits::largestPage}}}})
                             .Dump());
    // The server lets him go in its own time, and serves everybody, him too on a new socket.
    std::this_thread::sleep_for(1500ms);
    // Reads off what had reached the client before the server gave up; IsOpen can tell the outcome
    // after that.
    while (slow.Next(1s)) {
    }
    EXPECT_FALSE(slow.socket.IsOpen());
    // Ending the slow socket must not count against the player: a new sign-in works at once.
    BackendPlayer again(dan);
    EXPECT_TRUE(again.Do(Kind::Ping, nullptr).IsNull());
}

} // namespace
} // namespace testing_support
