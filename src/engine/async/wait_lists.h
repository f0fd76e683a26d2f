#pragma once

#include "engine/async/task.h"
#include "engine/base/singleton.h"

#include <map>
#include <optional>

namespace engine::detail {

/// Where the waits of waits.h stand until the main loop lets them go on.
class WaitLists : public Singleton<WaitLists> {
public:
    /// One task for all who wait for the same moment, made when the first of them asks.
    class Moment {
    public:
        Task<> Wait() { return (source ? *source : source.emplace()).GetTask(); }
        void Arrive();

    private:
        std::optional<CompletionSource<>> source;
    };

    /// Waits for a reading of one clock. Those due together resume in the order in which they began.
    class Timers {
    public:
        Task<> WaitUntil(double time);
        void Arrive(double now);

    private:
        std::multimap<double, CompletionSource<>> waiting;
    };

    void BeginFrame();
    void ResumeAfterStep() { nextStep.Arrive(); }
    void ResumeAfterUpdate();
    void ResumeAfterLateUpdate() { endOfFrame.Arrive(); }
    void Abandon();

    Moment nextFrame;
    Moment nextStep;
    Moment endOfFrame;
    Timers gameTimers;
    Timers realTimers;

private:
    Moment thisFrame;
};

} // namespace engine::detail
