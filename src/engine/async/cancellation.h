#pragma once

#include "engine/async/task.h"

namespace engine {

/// Tells work that it is no longer wanted. The default token is never canceled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCanceled() const { return canceled && canceled->IsDone(); }
    void ThrowIfCanceled() const {
        if (IsCanceled())
            throw OperationCanceled();
    }
    /// Finishes at the moment of canceling.
    Task<> WhenCanceled() const { return canceled ? *canceled : CompletionSource<>().GetTask(); }

private:
    friend class CancellationSource;
    explicit CancellationToken(Task<> canceled) : canceled(std::move(canceled)) {}

    std::optional<Task<>> canceled;
};

class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken(source.GetTask()); }
    bool IsCanceled() const { return source.IsDone(); }
    /// Waits that carry the token end inside this call.
    void Cancel() const { source.Complete(); }

private:
    CompletionSource<> source;
};

/// For a screen that may ask again before the answer has come: only the latest request may show its result.
///
///     const auto cars = co_await search.Await(service->Find(text));   // ends quietly when overtaken
class LatestRequest {
public:
    /// Cancels the request before this one.
    CancellationToken Begin() {
        const CancellationSource next;
        std::exchange(current, next).Cancel();
        return next.Token();
    }
    void Cancel() { Begin(); }

    template <class T>
    Task<T> Await(Task<T> request) {
        return WithCancellation(std::move(request), Begin());
    }

private:
    CancellationSource current;
};

namespace detail {

template <class T>
Task<> Relay(Task<T> work, CompletionSource<T> outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await work;
            outcome.Complete();
        } else {
            outcome.Complete(co_await work);
        }
    } catch (...) {
        if (outcome.IsDone())
            throw; // nobody is waiting any more, so it goes to the log
        outcome.Fail(std::current_exception());
    }
}

template <class T>
Task<> CancelWhenAsked(CancellationToken token, CompletionSource<T> outcome) {
    co_await token.WhenCanceled();
    outcome.Cancel();
}

struct StopOnExit {
    Task<> task;
    ~StopOnExit() { task.Stop(); }
};

} // namespace detail

/// Waits for `work`, but gives up with `OperationCanceled` when the token is canceled. The work itself goes on.
template <class T>
Task<T> WithCancellation(Task<T> work, CancellationToken token) {
    token.ThrowIfCanceled();
    const CompletionSource<T> outcome;
    const detail::StopOnExit watch{detail::CancelWhenAsked(token, outcome)};
    detail::Relay(work, outcome);
    co_return co_await outcome.GetTask();
}

} // namespace engine
