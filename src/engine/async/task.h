#pragma once

#include "engine/async/task_state.h"
#include "engine/base/errors.h"

#include <concepts>
#include <coroutine>
#include <initializer_list>
#include <memory>
#include <ranges>

namespace engine {

/// Work that may wait: a coroutine that starts at once and resumes on the main loop.
///
/// A `Task` value is only a view of the outcome. Drop it and the work goes on; copy it and several can await it.
/// A member task keeps its object in memory until it ends. An `Interruption` ends it quietly, and any other error
/// that nobody awaits is logged. A default `Task<>` is finished.
template <class T = void>
class Task {
public:
    Task()
        requires std::is_void_v<T>
    = default;
    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : state(std::move(state)) {}

    bool IsDone() const { return !state || state->done; }

    /// Whether the caller is being called from this coroutine, or from a task of the same object that it awaits.
    bool IsRunning() const { return state && state->IsRunning(); }

    /// The value of a finished task, or its error thrown.
    T Result() const {
        if (!IsDone())
            throw Error("The task has not finished");
        if (state)
            state->RethrowError();
        if constexpr (!std::is_void_v<T>)
            return *state->value;
    }

    /// Ends a coroutine where it waits, as canceled: its locals are destroyed and no more of it runs. A task that
    /// it alone was waiting for ends too, unless that is another object's. One that is running ends at its next wait.
    void Stop() const {
        if (const auto held = state)
            held->Stop();
    }

    auto operator co_await() const { return Awaiter(*this); }

private:
    struct Awaiter;

    std::shared_ptr<detail::TaskResult<T>> state;
};

template <class T>
struct Task<T>::Awaiter {
    explicit Awaiter(Task task) : task(std::move(task)) {}

    bool await_ready() const { return task.IsDone(); }
    template <std::derived_from<detail::Frame> Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        task.state->Suspend(waiter, waiting.promise());
    }
    T await_resume() const { return task.Result(); }

    Task task;
    detail::Waiter waiter;
};

/// A task that is finished by hand. Those who wait resume inside the finishing call; only the first such call
/// counts. Copies finish the same task.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(state); }
    bool IsDone() const { return state->done; }
    /// Whether every task and every other copy of this source is gone, so that finishing would tell nobody.
    bool IsAbandoned() const { return state.use_count() == 1; }

    template <class... Value>
    void Complete(Value&&... value) const {
        if (IsDone())
            return;
        state->value.emplace(std::forward<Value>(value)...);
        std::shared_ptr(state)->Finish();
    }
    void Fail(std::exception_ptr error) const {
        if (IsDone())
            return;
        state->error = std::move(error);
        std::shared_ptr(state)->Finish();
    }
    void Cancel() const { Fail(std::make_exception_ptr(OperationCanceled())); }

private:
    std::shared_ptr<detail::TaskResult<T>> state = std::make_shared<detail::TaskResult<T>>();
};

namespace detail {

template <class T>
struct Returns : Frame {
    using Frame::Frame;
    void return_value(T value) { static_cast<TaskResult<T>&>(*state).value.emplace(std::move(value)); }
};

template <>
struct Returns<void> : Frame {
    using Frame::Frame;
    void return_void() {}
};

template <class T>
inline constexpr bool borrows = std::is_reference_v<T> || std::is_pointer_v<T> || std::ranges::enable_view<T>;
template <class T>
inline constexpr bool borrows<std::reference_wrapper<T>> = true;
template <class T>
inline constexpr bool borrows<std::initializer_list<T>> = true;

/// A reference in first place may be the coroutine's `this`, which is judged apart from the parameters.
template <class... Parameters>
struct Signature {
    using Self = void;
    static constexpr bool ownsParameters = (!borrows<Parameters> && ...);
};
template <class First, class... Rest>
struct Signature<First&, Rest...> {
    using Self = std::remove_const_t<First>;
    static constexpr bool ownsParameters = (!borrows<Rest> && ...);
};

/// None, an object that the task can keep alive, or a lambda that has captured nothing.
template <class T>
concept SafeSelf = std::is_void_v<T> || std::derived_from<T, Object> || (std::is_empty_v<T> && requires(T f) { +f; });

template <class T, class Self>
struct Promise : Returns<T> {
    Promise() : Returns<T>(std::make_shared<TaskResult<T>>(), nullptr) {}
    template <std::derived_from<Object> Owner>
    explicit Promise(Owner& self, const auto&...)
        : Returns<T>(std::make_shared<TaskResult<T>>(), self.Object::shared_from_this()) {}

    Task<T> get_return_object() {
        this->handle = std::coroutine_handle<Promise>::from_promise(*this);
        return Task<T>(std::static_pointer_cast<TaskResult<T>>(this->state));
    }
    // Checked here and not in the traits, where a lambda's type is not complete yet.
    std::suspend_never initial_suspend() {
        static_assert(SafeSelf<Self>, "A Task outlives its call: take no reference, capture nothing, and make it a "
                                      "member only of an Object");
        return {};
    }
    auto final_suspend() noexcept {
        struct Ending : std::suspend_always {
            void await_suspend(std::coroutine_handle<Promise> ended) noexcept { ended.promise().End(); }
        };
        return Ending();
    }
    void unhandled_exception() { this->state->error = std::current_exception(); }
};

} // namespace detail
} // namespace engine

template <class T, class... Parameters>
struct std::coroutine_traits<engine::Task<T>, Parameters...> {
    using Signature = engine::detail::Signature<Parameters...>;
    static_assert(Signature::ownsParameters, "A Task outlives its call: take no reference, pointer or view");
    using promise_type = engine::detail::Promise<T, typename Signature::Self>;
};
