#pragma once

#include <coroutine>
#include <iterator>
#include <optional>
#include <utility>

namespace game {

/// One pass over values that a coroutine makes as they are asked for.
template <class T>
class Generator {
public:
    struct promise_type {
        promise_type() = default; // or it would be built from the coroutine's arguments

        std::optional<T> current;

        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) {
            current.emplace(std::move(value));
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Generator(Generator&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Generator& operator=(Generator&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Generator() {
        if (handle)
            handle.destroy();
    }

    /// Moves to the next value, or to the first, and says whether there is one.
    bool Step() {
        if (!handle.done())
            handle.resume();
        return !handle.done();
    }

    // After its first step it is an input iterator.
    const T& operator*() const { return *handle.promise().current; }
    Generator& operator++() {
        Step();
        return *this;
    }
    void operator++(int) { Step(); }
    bool operator==(std::default_sentinel_t) const { return handle.done(); }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Generator(Handle handle) : handle(handle) {}

    Handle handle;
};

} // namespace game
