/*
 * Runs coroutine tasks on the test scene's main loop and checks when they resume, who hears their
 * errors and what they keep alive. Most tests start NoteAfter on some wait, advance the loop with
 * RunFrames or RunSeconds, and compare the order of notes in a shared diary. CompletionSource
 * stands in for a reply whose moment the test chooses. ShopDialog supplies member coroutines,
 * whose component may be gone by the time they resume.
 */
#include "engine/async/background.h"
#include "engine/async/main_loop.h"
#include "engine/async/semaphore.h"
#include "engine/async/waits.h"
#include "support/matchers.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using namespace testing_support;
using testing::ElementsAre;

using Tasks = SceneTest;
using Diary = std::shared_ptr<std::vector<std::string>>;

Diary NewDiary() {
    return std::make_shared<std::vector<std::string>>();
}

// The parameters are taken by value, so the coroutine holds its own share of the diary until it
// ends or is freed. The last test counts those shares.
Task<> NoteAfter(Task<> wait, Diary diary, std::string note) {
    co_await wait;
    diary->push_back(note);
}

class ShopDialog : public Component {
public:
    // Everything after the co_await may run when the component's node is already destroyed.
    // Reading item still has to work then, while reaching through label to a destroyed node ends
    // the task before "label set" is noted.
    Task<> Buy(Task<int> reply, Diary diary) {
        const int price = co_await reply;
        diary->push_back(fmt::format("paid {} for {}", price, item));
        label->name = "Bought";
        diary->push_back("label set");
    }

    // Await only hands on the reply to the newest call, so a search that was overtaken never gets
    // as far as its note.
    Task<> Search(Task<int> reply, Diary diary) { diary->push_back(std::to_string(co_await latest.Await(reply))); }

    std::string item = "a set of wire wheels with whitewalls";
    Ref<Node> label;
    LatestRequest latest;
};

TEST_F(Tasks, AMemberTaskOutlivesItsComponentAndEndsQuietlyOnWhatIsGone) {
    const int before = Object::LiveCount();
    const Diary diary = NewDiary();
    const CompletionSource<int> reply;
    Node& node = Node::Create("dialog");
    ShopDialog& dialog = node.AddComponent<ShopDialog>();
    dialog.label = node.AddChild("label");

    dialog.Buy(reply.GetTask(), diary);
    node.Destroy();
    // The node is destroyed within these frames, so the reply below reaches a task whose component
    // has already left the scene.
    RunFrames(2);
    reply.Complete(40);
    EXPECT_THAT(*diary, ElementsAre("paid 40 for a set of wire wheels with whitewalls"));
    // The count returns to its old value only if the finished task has let go of the component it
    // kept alive.
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(Tasks, AReferenceThatWasNeverSetIsLoud) {
    const CompletionSource<int> reply;
    reply.Complete(1);
    Node::Create("dialog").AddComponent<ShopDialog>().Buy(reply.GetTask(), NewDiary());
    EXPECT_LOGGED_ERROR("Ref<engine::Node> that was never set");
}

// The co_await makes this a coroutine, so the error is stored in the task a frame later and is not
// thrown at the caller.
Task<int> FailLater() {
    co_await NextFrame();
    throw Error("out of fuel");
}

TEST_F(Tasks, AnErrorReachesWhoeverWaitsOrElseTheLog) {
    const auto forward = []() -> Task<int> { co_return 1 + co_await FailLater(); };
    EXPECT_THAT([&] { Await(forward()); }, FailsWith("out of fuel"));
    // The waiter received the error, so it must not appear in the log as well.
    EXPECT_FALSE(LogWatch::Current().TakeError("out of fuel"));

    // The returned task is dropped and nobody waits for it, so the same error has to end up in the
    // log.
    forward();
    RunFrames();
    EXPECT_LOGGED_ERROR("out of fuel");
}

TEST_F(Tasks, WaitsResumeAtTheirPlaceInTheFrame) {
    const Diary diary = NewDiary();
    // The waits are started in a different order from the one expected below: the phases of the
    // frame decide, not the order of the calls. The true condition of WaitUntil lets its note
    // through before any frame runs.
    NoteAfter(EndOfFrame(), diary, "end");
    NoteAfter(Delay(0), diary, "delay");
    NoteAfter(NextFrame(), diary, "frame");
    NoteAfter(NextPhysicsStep(), diary, "step");
    NoteAfter(WaitUntil([] { return true; }), diary, "at once");
    RunFrames();
    EXPECT_THAT(*diary, ElementsAre("at once", "step", "frame", "delay", "end"));
}

TEST_F(Tasks, AtTimeScaleZeroOnlyFramesAndRealTimeGoOn) {
    const Diary diary = NewDiary();
    Time::SetScale(0);
    NoteAfter(Delay(0.5), diary, "game");
    NoteAfter(NextPhysicsStep(), diary, "step");
    NoteAfter(DelayUnscaled(0.5), diary, "real");
    RunSeconds(1);
    EXPECT_THAT(*diary, ElementsAre("real"));

    Time::SetScale(2);
    // At scale 2, a quarter of a real second is 0.5 seconds of game time, just enough for the
    // Delay(0.5) that stood still until now. The physics step comes first because it runs earlier
    // in the frame.
    RunSeconds(0.25);
    EXPECT_THAT(*diary, ElementsAre("real", "step", "game"));
    EXPECT_NEAR(Time::FixedNow(), 0.5, 1e-9);
}

TEST_F(Tasks, GivingUpAWaitLeavesTheWorkRunning) {
    const Diary diary = NewDiary();
    const CancellationSource source;
    const Task<> wait = WithCancellation(NoteAfter(Delay(1), diary, "work"), source.Token());
    source.Cancel();
    // The wait is over as soon as Cancel returns, without a frame in between. The delayed note
    // behind it is untouched and still arrives after its second.
    EXPECT_THROW(wait.Result(), OperationCanceled);
    RunSeconds(1);
    EXPECT_THAT(*diary, ElementsAre("work"));
}

TEST_F(Tasks, OnlyTheLatestRequestIsAnswered) {
    const Diary diary = NewDiary();
    ShopDialog& dialog = Node::Create("dialog").AddComponent<ShopDialog>();
    const CompletionSource<int> slow;
    const CompletionSource<int> quick;
    dialog.Search(slow.GetTask(), diary);
    dialog.Search(quick.GetTask(), diary);
    quick.Complete(2);
    // The older request is answered last, and its 1 is dropped because a newer request was made
    // after it.
    slow.Complete(1);
    EXPECT_THAT(*diary, ElementsAre("2"));
}

TEST_F(Tasks, ASemaphoreAdmitsInOrderAndPassesOverStoppedWaiters) {
    const Diary diary = NewDiary();
    // A new semaphore has one place: "first" gets it at once and the others queue up.
    Semaphore place;
    NoteAfter(place.Acquire(), diary, "first");
    NoteAfter(place.Acquire(), diary, "stopped").Stop();
    NoteAfter(place.Acquire(), diary, "second");
    NoteAfter(place.Acquire(), diary, "third");

    // The place goes to the next waiter still running, so the stopped one is passed over and
    // "second" resumes within this call.
    place.Release();
    EXPECT_THAT(*diary, ElementsAre("first", "second"));
    place.Release();
    // The Release before this one, on behalf of "second", admitted "third". This one gives back
    // the place of "third", so one more exceeds what was acquired and fails.
    place.Release();
    EXPECT_EQ(diary->back(), "third");
    EXPECT_THAT([&] { place.Release(); }, FailsWith("released more often"));
}

TEST_F(Tasks, BackgroundWorkReportsBackWithItsResultOrError) {
    EXPECT_NE(Await(RunInBackground([] { return std::this_thread::get_id(); })), std::this_thread::get_id());
    EXPECT_THAT([&] { Await(RunInBackground([] { throw Error("disk full"); })); }, FailsWith("disk full"));
}

TEST_F(Tasks, WorkThatFinishesWithinTheFrameThatBeganItIsHeardInTheNextAsIfItHadBeenSlow) {
    // However quick the thread, the work begun in a frame comes back at the start of the next, as slow work does.
    std::vector<long> heardIn;
    // A frame within the four run below, with room for the one after it.
    const long begun = Time::FrameCount() + 2;
    const PhaseHook quick(Phase::Input, [&] {
        // The hook is called in each frame, but the work may begin only once.
        if (Time::FrameCount() != begun)
            return;
        const Background::Ticket ticket = Background::Get().Begin([&] { heardIn.push_back(Time::FrameCount()); });
        Background::Get().Finish(ticket);
    });
    RunFrames(4);
    EXPECT_THAT(heardIn, ElementsAre(begun + 1));
}

TEST_F(Tasks, ThoseStillWaitingAreFreedWithTheLoop) {
    const Diary diary = NewDiary();
    const CompletionSource<> never;
    // The outer task waits for the inner one, which waits for a source that has not completed, so
    // both are suspended when the loop abandons them.
    NoteAfter(NoteAfter(never.GetTask(), diary, "inner"), diary, "outer");
    loop.AbandonTasks();
    never.Complete();
    EXPECT_TRUE(diary->empty());
    // Only the test's own share is left, so the frames of both coroutines were destroyed.
    EXPECT_EQ(diary.use_count(), 1);
}

} // namespace
} // namespace engine
