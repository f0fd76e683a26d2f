#pragma once

#include "engine/base/callback.h"
#include "engine/base/errors.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

/// A list of listeners, called in the order in which they subscribed. Listeners are weak: one whose object is
/// destroyed is skipped and need not unsubscribe. A raise works on the list as it was when the raise began, so a
/// listener may subscribe, unsubscribe or destroy the event's owner.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    Event() = default;
    /// A copy starts with no listeners.
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    void Subscribe(const Listener& listener) { Add({listener.Weak(), false}); }
    /// For wiring that is part of how a thing is built: `UnsubscribeAll` leaves it in place.
    void SubscribePermanently(const Listener& listener) { Add({listener.Weak(), true}); }

    /// Removes the latest subscription of an equal listener, if there is one.
    void Unsubscribe(const Listener& listener) {
        List list = Living();
        const auto found = std::find_if(list.rbegin(), list.rend(), [&](auto& e) { return e.listener == listener; });
        if (found != list.rend())
            list.erase(std::next(found).base());
        Replace(std::move(list));
    }
    /// Removes every listener that is bound to `owner`.
    void UnsubscribeAll(const Object& owner) {
        RemoveIf([&](const Entry& entry) { return !entry.permanent && entry.listener.BelongsTo(owner); });
    }
    void UnsubscribeAll() {
        RemoveIf([](const Entry& entry) { return !entry.permanent; });
    }

    bool HasListeners() const { return !Living().empty(); }

    /// An error in one listener is logged, and the others are still called.
    void Raise(Args... args) const {
        if (const auto snapshot = entries)
            for (const Entry& entry : *snapshot)
                Guarded([&] { entry.listener(args...); });
    }

    /// An error in one listener ends the raise and reaches the caller. An `Interruption` ends only that listener.
    void RaiseOrThrow(Args... args) const {
        if (const auto snapshot = entries) {
            for (const Entry& entry : *snapshot) {
                try {
                    entry.listener(args...);
                } catch (const Interruption&) {
                    continue;
                }
            }
        }
    }

private:
    struct Entry {
        Listener listener;
        bool permanent;
    };
    using List = std::vector<Entry>;

    List Living() const {
        List list = entries ? *entries : List();
        std::erase_if(list, [](const Entry& entry) { return !entry.listener; });
        return list;
    }
    void Replace(List list) { entries = std::make_shared<const List>(std::move(list)); }
    void Add(Entry entry) {
        List list = Living();
        list.push_back(std::move(entry));
        Replace(std::move(list));
    }
    void RemoveIf(auto predicate) {
        List list = Living();
        std::erase_if(list, predicate);
        Replace(std::move(list));
    }

    std::shared_ptr<const List> entries; ///< replaced on every change, so a raise takes its snapshot for free
};

} // namespace engine
