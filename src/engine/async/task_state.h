#pragma once

// The machinery behind task.h.

#include "engine/base/object.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <variant>

namespace engine::detail {

/// A place in a ring. It leaves the ring when it goes, so nothing in a ring ever dangles.
template <class Item>
class Link {
public:
    Link() = default;
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link() { Unlink(); }

    void Append(Link& item) {
        item.previous = previous;
        item.next = this;
        previous = previous->next = &item;
    }
    void Unlink() {
        previous->next = next;
        next->previous = previous;
        previous = next = this;
    }
    /// The item after the ring's head; null when the ring is empty.
    Item* First() const { return next == this ? nullptr : static_cast<Item*>(next); }

private:
    Link* previous = this;
    Link* next = this;
};

class TaskState;

/// What every coroutine keeps, whatever it returns. It lives in the coroutine's own frame.
struct Frame : Link<Frame> {
    Frame(std::shared_ptr<TaskState> state, std::shared_ptr<const Object> owner);

    /// Frees the frame with all its locals, and only then resumes those who wait for it.
    void End() noexcept;
    /// Frees every suspended coroutine without running it further.
    static void DestroyAll();

    std::coroutine_handle<> handle;
    std::shared_ptr<TaskState> state;
    std::shared_ptr<const Object> owner; ///< the `this` of a member task
    TaskState* awaited = nullptr;        ///< null while the coroutine runs
    bool stopRequested = false;
};

/// One `co_await` that is suspended.
struct Waiter : Link<Waiter> {
    Frame* frame = nullptr;
};

/// The outcome of a task, shared by its coroutine or completion source and by every `Task` that refers to it.
class TaskState {
public:
    /// An error that nobody asked for is logged.
    ~TaskState();

    void Suspend(Waiter& waiter, Frame& waiting);
    /// The caller must keep this state alive through the call.
    void Finish();
    void Stop();
    bool IsRunning() const;
    void RethrowError();

    bool done = false;
    std::exception_ptr error;
    Frame* frame = nullptr; ///< the coroutine that will finish this, if it is one

private:
    Link<Waiter> waiters;
    bool errorSeen = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

} // namespace engine::detail
