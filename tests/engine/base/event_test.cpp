/*
 * Checks how Event, Action and Bind treat the objects behind their listeners, and how boxed
 * arguments remember their types. Horn counts its calls, so the totals show which listeners ran. A
 * bound action keeps its object alive, whereas a subscription to an event does not, and much of
 * the behaviour tested here follows from that difference. The last test puts values of various
 * types into Arguments and asks for them back.
 */
#include "engine/base/boxed.h"
#include "engine/base/event.h"
#include "support/matchers.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using namespace testing_support;

using Events = SceneTest;

class Horn : public Component {
public:
    // Adds the raised number, while SoundOnce adds one, so a total tells which of the two was
    // called.
    void Sound(int times) { count += times; }
    void SoundOnce() { ++count; }

    int count = 0;
};

TEST_F(Events, BoundMethodsCompareByObjectAndMethod) {
    Horn& a = Node::Create("a").AddComponent<Horn>();
    Horn& b = Node::Create("b").AddComponent<Horn>();
    Event<int> event;
    event.Subscribe(Bind(&a, &Horn::Sound));
    event.Subscribe(Bind(&a, &Horn::Sound));
    event.Subscribe(Bind(&b, &Horn::Sound));
    // SoundOnce takes no argument, yet it can listen to an event that carries one.
    event.SubscribePermanently(Bind(&b, &Horn::SoundOnce));

    // Takes away one of the two equal subscriptions. The next line names a method that was never
    // subscribed for a and changes nothing.
    event.Unsubscribe(Bind(&a, &Horn::Sound));
    event.Unsubscribe(Bind(&a, &Horn::SoundOnce));
    event.Raise(10);
    event.UnsubscribeAll();
    event.Raise(100);
    EXPECT_EQ(a.count, 10);
    // The first raise adds 10 and 1. The second adds 1 more, since the permanent listener outlasts
    // UnsubscribeAll.
    EXPECT_EQ(b.count, 12);
}

TEST_F(Events, AListenerMayDestroyItselfOthersAndTheEventDuringARaise) {
    auto event = std::make_unique<Event<>>();
    auto first = std::make_shared<Horn>();
    Horn& unsubscribed = Node::Create("unsubscribed").AddComponent<Horn>();
    Horn& destroyed = Node::Create("destroyed").AddComponent<Horn>();
    // The listener lets go of its own object, so it keeps a plain pointer to it. The call on self
    // after the reset relies on the raise holding the object until the listener returns.
    event->Subscribe(Bind(first.get(), [&, self = first.get()] {
        first.reset();
        self->SoundOnce();
        event->Unsubscribe(Bind(&unsubscribed, &Horn::SoundOnce));
        destroyed.GetNode().DestroyNow();
        // The event goes away in the middle of its own raise, and the remaining listeners still
        // have to be dealt with.
        event.reset();
    }));
    event->Subscribe(Bind(&unsubscribed, &Horn::SoundOnce));
    event->Subscribe(Bind(&destroyed, &Horn::SoundOnce));

    event->Raise();
    EXPECT_EQ(unsubscribed.count, 1) << "the raise had already begun";
    EXPECT_EQ(destroyed.count, 0);
}

TEST_F(Events, AnActionKeepsItsObjectAndAListenerDoesNot) {
    auto horn = std::make_shared<Horn>();
    const Ref<Horn> watch = horn;
    Event<> event;
    Action action = Bind(horn.get(), &Horn::SoundOnce);
    event.Subscribe(action);

    // From here only action owns the horn. Once it is cleared, the horn is gone and the event no
    // longer counts it as a listener.
    horn.reset();
    action();
    EXPECT_EQ(watch->count, 1);
    action = nullptr;
    EXPECT_FALSE(watch);
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(Events, AFailingListenerIsLoggedOrStopsTheRaiseAsAsked) {
    int heard = 0;
    Event<> event;
    event.Subscribe([] { throw Error("blown fuse"); });
    event.Subscribe([&] { ++heard; });

    event.Raise();
    EXPECT_LOGGED_ERROR("blown fuse");
    EXPECT_THAT([&] { event.RaiseOrThrow(); }, FailsWith("blown fuse"));
    // Raise logged the error and went on to the second listener. RaiseOrThrow stopped at the
    // first, so the count stays at 1.
    EXPECT_EQ(heard, 1);
}

TEST(Boxes, KnowBasesAndTakeAnyTextAsAString) {
    struct Record {
        int id = 7;
    };
    struct Padding {
        double unused = 0;
    };
    // Padding comes first, so the Record inside does not start where the object does. Get has to
    // adjust the pointer, or id would not read as 7.
    struct Detailed : Padding, Record {};

    const std::shared_ptr<Component> horn = std::make_shared<Horn>();
    // The horn is passed as a Component and is still found as a Horn. The null pointer at the end
    // counts as empty, whatever its declared type.
    const Arguments arguments{"text", 5, std::make_shared<Detailed>(), horn, std::shared_ptr<Record>()};
    EXPECT_EQ(arguments[0].Get<std::string>(), "text");
    EXPECT_TRUE(arguments[1].Is<int>() && !arguments[1].Is<float>() && !arguments[1].Is<Record>());
    EXPECT_EQ(arguments[2].Get<Record>().id, 7);
    EXPECT_EQ(arguments[3].Find<Horn>(), horn);
    EXPECT_TRUE(arguments[4].IsEmpty() && !arguments[4].Is<Record>());
    EXPECT_THAT([&] { arguments[3].Get<Node>(); }, FailsWith("Expected a Node, but was given Horn"));
}

} // namespace
} // namespace engine
