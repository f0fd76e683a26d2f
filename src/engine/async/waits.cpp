#include "engine/async/waits.h"

#include "engine/async/wait_lists.h"

namespace engine {

using detail::WaitLists;

void WaitLists::Moment::Arrive() {
    if (const auto arrived = std::exchange(source, std::nullopt))
        arrived->Complete();
}

Task<> WaitLists::Timers::WaitUntil(double time) {
    return waiting.emplace(time, CompletionSource<>())->second.GetTask();
}

void WaitLists::Timers::Arrive(double now) {
    constexpr double roundOff = 1e-6; // delays are given as floats, and frame times add up inexactly
    // Taken out first: a task that waits again must not be resumed twice in one frame.
    std::vector<CompletionSource<>> due;
    while (!waiting.empty() && waiting.begin()->first <= now + roundOff)
        due.push_back(std::move(waiting.extract(waiting.begin()).mapped()));
    for (const CompletionSource<>& timer : due)
        timer.Complete();
}

void WaitLists::BeginFrame() {
    thisFrame = std::exchange(nextFrame, {});
}

void WaitLists::ResumeAfterUpdate() {
    thisFrame.Arrive();
    if (Time::Delta() > 0)
        gameTimers.Arrive(Time::Now());
    realTimers.Arrive(Time::UnscaledNow());
}

void WaitLists::Abandon() {
    thisFrame = nextFrame = nextStep = endOfFrame = {};
    gameTimers = realTimers = {};
}

namespace {

/// Keeps a delay of zero from ending within the frame in which it began, and an invalid one from never ending.
double AtLeastAMoment(double seconds) {
    constexpr double moment = 1e-5;
    return seconds > moment ? seconds : moment;
}

} // namespace

Task<> NextFrame() {
    return WaitLists::Get().nextFrame.Wait();
}

Task<> NextPhysicsStep() {
    return WaitLists::Get().nextStep.Wait();
}

Task<> EndOfFrame() {
    return WaitLists::Get().endOfFrame.Wait();
}

Task<> Delay(double seconds) {
    return WaitLists::Get().gameTimers.WaitUntil(Time::Now() + AtLeastAMoment(seconds));
}

Task<> DelayUnscaled(double seconds) {
    return WaitLists::Get().realTimers.WaitUntil(Time::UnscaledNow() + AtLeastAMoment(seconds));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    for (token.ThrowIfCanceled(); !condition(); token.ThrowIfCanceled())
        co_await NextFrame();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (firstError)
                ReportError(std::current_exception());
            else
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

Task<> CallAfter(double seconds, Action action) {
    co_await Delay(seconds);
    action();
}

} // namespace engine
