#pragma once

#include "engine/async/task.h"
#include "engine/base/singleton.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// The bridge between the main thread and work done elsewhere. Part of the main loop.
class Background : public Singleton<Background> {
public:
    using Ticket = uint64_t;

    ~Background();

    /// Announces work on some other thread. `onFinished` stays on the main thread and is called there, in the first
    /// frame that begins after the ticket is handed to `Finish`: work that is quick enough to finish within the frame
    /// that began it still waits for the next, so that how fast it ran never decides where a run goes.
    Ticket Begin(std::function<void()> onFinished);
    /// Any thread may call this.
    void Finish(Ticket ticket);
    /// Runs `work`, which must not throw, on a worker thread, and then `onFinished` on the main thread.
    void Run(std::function<void()> work, std::function<void()> onFinished);
    /// Any thread may call this: `work` runs on the main thread in the next frame. Unlike a ticket it holds no frame
    /// back, so it suits what arrives unasked, such as a message on an open socket.
    void Post(std::function<void()> work);

    /// Whether any work has not been reported back yet.
    bool IsBusy() const { return !pending.empty(); }
    /// Blocks until no work is under way elsewhere, or the time is up; says which. The next frame delivers the
    /// results. Waiting before each frame makes a run independent of the speed of disk and network.
    bool WaitUntilFinished(double seconds);

private:
    friend class MainLoop;

    void BeginFrame() { deliverable = lastTicket; }
    void Deliver();
    void Abandon();
    void Work();

    std::map<Ticket, std::function<void()>> pending; ///< main thread only
    Ticket lastTicket = 0;
    Ticket deliverable = 0; ///< the last ticket handed out before this frame began
    std::vector<std::jthread> workers;

    std::mutex mutex; ///< guards all below
    std::condition_variable changed;
    std::deque<std::pair<Ticket, std::function<void()>>> queue;
    std::vector<Ticket> finished;
    std::vector<std::function<void()>> posted;
    bool stopping = false;
};

/// Runs `work` on a worker thread and resumes on the main loop with its result or its error.
/// The work must own what it uses, and touch no `Object`.
template <class Work, class T = std::invoke_result_t<Work>>
Task<T> RunInBackground(Work work) {
    struct Outcome {
        std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
        std::exception_ptr error;
    };
    const auto outcome = std::make_shared<Outcome>();
    const CompletionSource<T> source;
    Background::Get().Run(
        [outcome, work = std::move(work)]() mutable {
            try {
                if constexpr (std::is_void_v<T>)
                    work(), outcome->value.emplace();
                else
                    outcome->value.emplace(work());
            } catch (...) {
                outcome->error = std::current_exception();
            }
        },
        [outcome, source] {
            outcome->error ? source.Fail(std::move(outcome->error)) : source.Complete(std::move(*outcome->value));
        });
    return source.GetTask();
}

} // namespace engine
