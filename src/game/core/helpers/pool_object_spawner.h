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
        if (poolMaxSize <= 0)
            throw Error("A pool must have room for at least one member");
        pool.reserve(poolDefaultCapacity);
    }

    /// An active member: the one that was returned last, or else a new one.
    T& GetObjectFromPool() {
        std::erase_if(pool, [](const Ref<T>& member) { return !member; });
        if (pool.empty())
            pool.push_back(CreatePooledObject());
        T& member = *pool.back();
        pool.pop_back();
        member.GetNode().SetActive(true);
        return member;
    }

    void ReturnObjectToPool(T& member) {
        member.GetNode().SetActive(false);
        if (std::ssize(pool) < poolMaxSize)
            pool.emplace_back(member);
        else
            member.GetNode().Destroy();
    }

private:
    Ref<T> CreatePooledObject() const {
        Node& node = Node::Create(TypeName<T>(), parent, build);
        node.SetActive(false);
        return node.GetComponent<T>();
    }

    Node::Builder build;
    Ref<Node> parent;
    int poolMaxSize;
    std::vector<Ref<T>> pool;
};

} // namespace game
