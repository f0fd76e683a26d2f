#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

/// Which pose a node keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search also looks at nodes that are switched off.
enum class Inactive { Skip, Include };

/// A thing in a scene: a name, a pose, ordered children and components. Its parent owns it, or the scene for a
/// root; everyone else holds a `Ref<Node>`. Lists that it hands out are copies, safe to walk while changing it.
class Node final : public Object {
public:
    /// Fills in a new node: adds components, sets their fields, adds children.
    using Builder = std::function<void(Node&)>;

    /// A new, active node under `parent`, or a root of the active scene. Nothing in it wakes until `build` has
    /// returned; if that throws, the node is gone again.
    static Node& Create(std::string name, Ref<Node> parent = {}, const Builder& build = {});
    Node& AddChild(std::string name, Vec3 localPosition = {});
    /// A copy of this subtree with the same local pose. References within it lead to the copies; meshes and
    /// materials stay shared. An error when one of its components cannot be cloned.
    Node& Clone(Ref<Node> parent = {}) const;

    /// At the end of the frame after `delay` seconds of game time; until then the node is found as before.
    void Destroy(float delay = 0);
    void DestroyNow();
    void DestroyChildren();

    std::string name;
    std::string tag;

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);
    void SetLayerOfSubtree(Layer value);

    /// The node's own switch.
    bool IsActive() const { return active; }
    /// Whether it and every node above it are switched on.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// The hooks that follow from it run before this returns.
    void SetActive(bool active);

    // Hierarchy

    Scene& GetScene() const;
    Ref<Node> Parent() const { return parent; }
    Node& Root();
    /// With no parent it becomes a root of its scene. It comes last among its new siblings.
    void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
    /// Makes it a root of that scene, keeping its world pose.
    void MoveToScene(Scene& scene);
    /// Makes it a root that no scene load takes away.
    void KeepAcrossScenes();
    /// Also true for the node itself.
    bool IsWithin(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    std::vector<Ref<Node>> Children() const;
    /// This node and all below it, depth first.
    std::vector<Ref<Node>> Subtree(Inactive inactive = Inactive::Include) const;
    int SiblingIndex() const;
    /// An index beyond the end, or -1, means last.
    void SetSiblingIndex(int index);

    /// By a path of names such as "lights/front", whether active or not.
    Ref<Node> Find(std::string_view path) const;
    /// The first with that name at any depth, whether active or not.
    Ref<Node> FindDescendant(std::string_view name) const;
    /// The names from the root down, for messages.
    std::string Path() const;

    // Components. `T` may be a base class or an interface. Searches go depth first and begin with this node.

    /// On an active node the component wakes and is enabled before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_shared<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    T& GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Down, inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Reach::Up, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Down, inactive);
    }

    // Pose, relative to the parent

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    /// Exactly the angles that were last set, folded into [0, 360), unless the node was since turned another way.
    Vec3 LocalEulerAngles() const { return localEuler ? *localEuler : ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees);
    void SetLocalScale(Vec3 scale);

    // Pose in the world

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const;
    /// Along the node's own axes; inexact under a parent that is both stretched and turned.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    Vec3 Forward() const { return Rotation() * axis::forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees);
    void SetPose(Vec3 position, Quat rotation);

    void LookAt(Vec3 point, Vec3 up = axis::up) { SetRotation(LookRotation(point - Position(), up)); }
    /// About the node's own axes.
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation(localRotation * FromEuler(eulerDegrees)); }
    void RotateAround(Vec3 point, Vec3 worldAxis, float degrees);

    const Mat4& WorldMatrix() const { return World().matrix; }
    /// An axis that is scaled to nothing maps to 0.
    Mat4 InverseWorldMatrix() const;
    /// Differs whenever the world pose may have changed, for those who keep something derived from it.
    uint32_t PoseVersion() const { return World().version; }

    Vec3 TransformPoint(Vec3 local) const { return engine::TransformPoint(WorldMatrix(), local); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 InverseTransformDirection(Vec3 direction) const { return glm::conjugate(Rotation()) * direction; }

private:
    friend class Component;
    friend class SceneTree;

    enum class Reach { Self, Down, Up };

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 mirror{1}; ///< -1 on each axis that is flipped
        uint32_t version = 0;
        bool stale = true; ///< if so, then so is every node below
    };

    Node() = default;

    Component& Attach(std::shared_ptr<Component> component);
    /// Stops, and says so, when `visit` returns true.
    bool Visit(Reach reach, Inactive inactive, const std::function<bool(Component&)>& visit) const;

    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const {
        T* found = nullptr;
        Visit(reach, inactive, [&](Component& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
        std::vector<Ref<T>> found;
        Visit(reach, inactive, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component))
                found.emplace_back(match);
            return false;
        });
        return found;
    }

    std::vector<std::shared_ptr<Node>>& Siblings() const;
    void Relocate(Node* newParent, Scene& newScene, Keep keep);
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& affected);
    void Tell(Reach reach, void (Component::*hook)()) const;
    void TellParentOfChange() const;
    void TellWatchers() const;
    void CopyInto(Node& copy, CloneMap& map) const;

    const WorldPose& World() const {
        if (world.stale)
            ComputeWorld();
        return world;
    }
    void ComputeWorld() const;
    void PoseChanged();
    void SetWorldScale(Vec3 scale);

    Node* parent = nullptr; ///< owns this node
    Scene* scene = nullptr; ///< owns this node, if it is a root
    std::vector<std::shared_ptr<Node>> children;
    std::vector<std::shared_ptr<Component>> components;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    std::optional<Vec3> localEuler;
    mutable WorldPose world;

    Layer layer = Layer::Default;
    bool active = true;
    bool activeInHierarchy = false;
    bool underConstruction = true;
    bool dying = false;
    bool watched = false;
};

} // namespace engine
