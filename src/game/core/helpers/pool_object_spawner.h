#pragma once

#include "engine/base/text/type_name.h"
#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Reuses instances of one template instead of making and destroying them.
template <class T>
class PoolObjectSpawner {
public:
    /// `build` must put a `T` on its node. At most `poolMaxSize` idle members are kept.
    PoolObjectSpawner(Node::Builder build, Ref<Node> parent, int poolDefaultCapacity, int poolMaxSize)
        : build(std::move(build)), parent(parent), poolMaxSize(poolMaxSize) {
        CreatePool(poolDefaultCapacity);
    }

    /// An active member: the one that was returned last, or else a new one.
    T& GetObjectFromPool() {
        std::erase_if(pool, [](const Ref<T>& member) { return !member; });
        if (pool.empty())
            pool.push_back(CreatePooledObject());
        T& member = *pool.back();
        pool.pop_back();
        OnGetFromPool(member);
        return member;
    }

    void ReturnObjectToPool(T& member) {
        OnReturnToPool(member);
        if (std::ssize(pool) < poolMaxSize)
            pool.emplace_back(member);
        else
            OnDestroyObject(member);
    }

private:
    void CreatePool(int poolDefaultCapacity) {
        if (poolMaxSize <= 0)
            throw Error("A pool must have room for at least one member");
        pool.reserve(poolDefaultCapacity);
    }

    Ref<T> CreatePooledObject() const {
        Node& node = Node::Create(TypeName<T>(), parent, build);
        node.SetActive(false);
        return node.GetComponent<T>();
    }

    static void OnGetFromPool(T& member) { member.GetNode().SetActive(true); }
    static void OnReturnToPool(T& member) { member.GetNode().SetActive(false); }
    static void OnDestroyObject(T& member) { member.GetNode().Destroy(); }

    Node::Builder build;
    Ref<Node> parent;
    int poolMaxSize;
    std::vector<Ref<T>> pool;
};

} // namespace game
