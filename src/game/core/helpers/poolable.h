#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace game {

/// Borrows a spare `T`, as its last user left it, and gives it back when it goes. Any thread may use it.
template <class T>
class Poolable {
public:
    Poolable() {
        const std::scoped_lock lock(poolLock);
        if (pool.empty())
            pool.push_back(std::make_unique<T>());
        instance = std::move(pool.back());
        pool.pop_back();
    }

    ~Poolable() {
        const std::scoped_lock lock(poolLock);
        pool.push_back(std::move(instance));
    }

    static Poolable GetFromPool() { return {}; }

    T& operator*() const { return *instance; }
    T* operator->() const { return instance.get(); }

private:
    static inline std::mutex poolLock;
    static inline std::vector<std::unique_ptr<T>> pool;

    std::unique_ptr<T> instance;
};

} // namespace game
