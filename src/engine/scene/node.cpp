/*
 * Builds, copies, moves, searches and destroys the tree of nodes, and tells components what a
 * change means for them. A new or moved node is linked to its owner first, and only then does
 * `RefreshActive` wake and enable components, so hooks see the node in its place. Hooks may change
 * the tree themselves, so `RefreshActive` and `Tell` collect `Ref`s beforehand and test each one
 * before its call. `dying` is set before the hooks of a destruction run, and from then on the node
 * refuses new children, new components and moves.
 */
#include "engine/scene/node.h"

#include "engine/scene/clone_map.h"
#include "engine/scene/scene_tree.h"

#include <algorithm>

namespace engine {

Node& Node::Create(std::string name, Ref<Node> parent, const Builder& build) {
    const std::shared_ptr<Node> node(new Node);
    node->name = std::move(name);
    // Only a reference that was never set means a root; one whose node is gone throws when it is
    // followed below.
    if (!parent.Handle().IsSet())
        node->scene = &SceneTree::Get().ActiveScene();
    else if (node->parent = &*parent; parent->dying)
        throw ObjectDestroyed();
    // Linked before `build` runs, so that the builder can use the scene and the path, and
    // `DestroyNow` can unlink the node if the builder throws.
    node->Siblings().push_back(node);

    try {
        if (build)
            build(*node);
    } catch (...) {
        node->DestroyNow();
        throw;
    }
    // Until now this flag kept `activeInHierarchy` false here and so in every child the builder
    // added, which is why their components slept through `Attach`.
    node->underConstruction = false;
    node->RefreshActive();
    node->TellParentOfChange();
    return *node;
}

Node& Node::AddChild(std::string childName, Vec3 position) {
    return Create(std::move(childName), this, [&](Node& child) {
        child.layer = layer;
        child.localPosition = position;
    });
}

Node& Node::Clone(Ref<Node> newParent) const {
    return Create(name, newParent, [&](Node& copy) {
        CloneMap map;
        // The whole subtree is copied before any `Relink`, because a component may refer to a node
        // or component that is copied after it.
        CopyInto(copy, map);
        for (const Ref<Component>& component : copy.GetComponentsInChildren<Component>(Inactive::Include))
            component->Relink(map);
    });
}

void Node::CopyInto(Node& copy, CloneMap& map) const {
    map.Add(*this, copy);
    copy.tag = tag;
    copy.layer = layer;
    copy.active = active;
    copy.localPosition = localPosition;
    copy.localRotation = localRotation;
    copy.localEuler = localEuler;
    copy.localScale = localScale;

    for (const std::shared_ptr<Component>& component : components) {
        const std::shared_ptr<Component> clone = component->Clone();
        // The type is compared because a subclass that inherits its base's `Clone` would return an
        // object of the base class, without its own fields.
        if (!clone || clone->TypeName() != component->TypeName())
            throw Error("Cannot clone {}: its {} does not override Clone", Path(), component->TypeName());
        map.Add(*component, copy.Attach(clone));
    }
    // The copy may be growing inside the original.
    for (const Ref<Node>& child : Children())
        if (!map.IsCopy(*child))
            child->CopyInto(copy.AddChild(child->name), map);
}

void Node::Destroy(float delay) {
    if (!dying)
        SceneTree::Get().DestroyLater(*this, delay);
}

void Node::DestroyNow() {
    if (dying)
        return;
    // Taken before any hook runs, and used again afterwards, so both passes cover the same nodes
    // even if hooks move some of them.
    const std::vector<Ref<Node>> doomed = Subtree();
    std::vector<std::shared_ptr<Component>> leaving;
    for (const Ref<Node>& node : doomed) {
        node->dying = true;
        SceneTree::Get().KeepUntilEndOfFrame(node.Lock());
        // A component already being destroyed by its own `DestroyNow` is passed over here and
        // finished there, so its hooks do not run twice.
        for (const std::shared_ptr<Component>& component : node->components)
            if (!std::exchange(component->dying, true))
                SceneTree::Get().KeepUntilEndOfFrame(leaving.emplace_back(component));
    }

    // All hooks run while the whole subtree can still be reached.
    for (const std::shared_ptr<Component>& component : leaving)
        component->Refresh();
    for (const std::shared_ptr<Component>& component : leaving)
        if (component->awake)
            Guarded([&] { component->OnDestroy(); });

    const Ref<Node> formerParent = parent;
    // A hook may have destroyed a node above this one, which then has finished this node as well.
    // `Siblings` would throw in that case, as both parent and scene are gone.
    if (!IsDestroyed())
        std::erase_if(Siblings(), [&](const auto& sibling) { return sibling.get() == this; });
    for (const Ref<Node>& reference : doomed) {
        if (Node* node = reference.Find()) {
            node->MarkDestroyed();
            node->parent = nullptr;
            node->scene = nullptr;
            node->activeInHierarchy = false;
            node->children.clear();
            node->components.clear();
        }
    }
    for (const std::shared_ptr<Component>& component : leaving)
        component->Finish();
    if (formerParent)
        formerParent->Tell(Reach::Self, &Component::OnChildrenChanged);
}

void Node::DestroyChildren() {
    // `Destroy` only schedules, so the list does not change while it is walked.
    for (const std::shared_ptr<Node>& child : children)
        child->Destroy();
}

void Node::SetLayer(Layer value) {
    if (std::exchange(layer, value) != value)
        TellWatchers();
}

void Node::SetLayerOfSubtree(Layer value) {
    for (const Ref<Node>& node : Subtree())
        node->SetLayer(value);
}

void Node::SetActive(bool value) {
    if (std::exchange(active, value) == value)
        return;
    RefreshActive();
    TellParentOfChange();
}

// Takes two passes over the affected components: all of them wake before the first is enabled, so
// an `OnEnable` can rely on the `Awake` of its neighbours. A component that an earlier hook
// destroyed is skipped.
void Node::RefreshActive() {
    std::vector<Ref<Component>> affected;
    SpreadActive(affected);
    for (const auto step : {&Component::Wake, &Component::Refresh})
        for (const Ref<Component>& component : affected)
            if (component)
                (*component.*step)();
}

void Node::SpreadActive(std::vector<Ref<Component>>& affected) {
    const bool value = active && !underConstruction && !dying && (!parent || parent->activeInHierarchy);
    // Nothing below can change if this node does not. When a parent is switched on over a child
    // that is itself off, the child stays false and its whole subtree is left alone.
    if (std::exchange(activeInHierarchy, value) == value)
        return;
    affected.insert(affected.end(), components.begin(), components.end());
    for (const std::shared_ptr<Node>& child : children)
        child->SpreadActive(affected);
}

Scene& Node::GetScene() const {
    if (IsDestroyed())
        throw ObjectDestroyed();
    return parent ? parent->GetScene() : *scene;
}

Node& Node::Root() {
    return parent ? parent->Root() : *this;
}

std::vector<std::shared_ptr<Node>>& Node::Siblings() const {
    return parent ? parent->children : GetScene().roots;
}

void Node::SetParent(Ref<Node> newParent, Keep keep) {
    // A parent that has been destroyed is not the same as none: following it ends the caller.
    Node* target = newParent.Handle().IsSet() ? &*newParent : nullptr;
    // `IsWithin` is also true for the node itself, so this refuses a node as its own parent as
    // well as any loop.
    if (target && target->IsWithin(*this))
        throw Error("{} cannot become a child of {}, which lies within it", Path(), target->Path());
    if (target != parent)
        Relocate(target, GetScene(), keep);
}

void Node::MoveToScene(Scene& target) {
    Relocate(nullptr, target, Keep::WorldPose);
}

void Node::KeepAcrossScenes() {
    MoveToScene(SceneTree::Get().PersistentScene());
}

void Node::Relocate(Node* newParent, Scene& newScene, Keep keep) {
    if (dying || (newParent && newParent->dying))
        throw ObjectDestroyed();
    // The world pose has to be read before the links change, since it depends on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const Mat4 oldSpace = parent ? parent->WorldMatrix() : Mat4();
    const Ref<Node> formerParent = parent;

    // Holds the node while it is in no list; erasing it from its siblings could otherwise drop the
    // last owner.
    const std::shared_ptr<Node> self = Share(this);
    // `Siblings` follows `parent` and `scene`, so the node must leave the old list before these
    // are set and join the new one after.
    std::erase(Siblings(), self);
    parent = newParent;
    scene = newParent ? nullptr : &newScene;
    Siblings().push_back(self);

    PoseChanged();
    // If both parents span the same space, as when a root moves to another scene, the local values
    // already fit and are left untouched, free of rounding.
    if (keep == Keep::WorldPose && oldSpace != (parent ? parent->WorldMatrix() : Mat4())) {
        SetPose(position, rotation);
        SetWorldScale(scale);
    }

    RefreshActive();
    Tell(Reach::Down, &Component::OnParentChanged);
    if (formerParent)
        formerParent->Tell(Reach::Self, &Component::OnChildrenChanged);
    TellParentOfChange();
}

void Node::Tell(Reach reach, void (Component::*hook)()) const {
    for (const Ref<Component>& component : All<Component>(reach, Inactive::Include))
        if (component && component->awake && !component->dying)
            Guarded([&] { (*component.*hook)(); });
}

void Node::TellParentOfChange() const {
    if (parent)
        parent->Tell(Reach::Self, &Component::OnChildrenChanged);
}

// Tells all components of a watched node, including those that did not ask. It walks the live list
// and does not guard the calls, so the hook must not add or remove components, and an error in it
// reaches whoever made the change.
void Node::TellWatchers() const {
    if (watched)
        for (const std::shared_ptr<Component>& component : components)
            component->OnPlacementChanged();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
    return {children.begin(), children.end()};
}

std::vector<Ref<Node>> Node::Subtree(Inactive inactive) const {
    std::vector<Ref<Node>> found;
    const auto collect = [&](auto& collect, Node& node) -> void {
        // The starting node is included even if it is switched off and inactive ones are skipped.
        found.emplace_back(node);
        for (const std::shared_ptr<Node>& child : node.children)
            if (child->active || inactive == Inactive::Include)
                collect(collect, *child);
    };
    collect(collect, const_cast<Node&>(*this));
    return found;
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const std::shared_ptr<Node> self = Share(this);
    std::erase(siblings, self);
    // The index counts places without this node. In A B C D, moving A to 2 first leaves B C D and
    // then gives B C A D.
    siblings.insert(index < 0 || index > std::ssize(siblings) ? siblings.end() : siblings.begin() + index, self);
    TellParentOfChange();
}

// Takes one name per level: "lights/front" looks for a child "lights" and asks it for "front". If
// several children are called "lights", each is tried in turn until one has the rest of the path.
Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const std::shared_ptr<Node>& child : children)
        if (child->name == path.substr(0, slash))
            if (const Ref<Node> found = slash == path.npos ? child : child->Find(path.substr(slash + 1)))
                return found;
    return {};
}

// Goes depth first, so a match deep below the first child is found before the second child itself.
Ref<Node> Node::FindDescendant(std::string_view wanted) const {
    for (const std::shared_ptr<Node>& child : children)
        if (const Ref<Node> found = child->name == wanted ? child : child->FindDescendant(wanted))
            return found;
    return {};
}

std::string Node::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

// The component is listed before it wakes, so its `Awake` can reach the node and find itself
// there. On an inactive node both calls do nothing, and a later `RefreshActive` wakes it.
Component& Node::Attach(std::shared_ptr<Component> component) {
    if (dying)
        throw ObjectDestroyed();
    component->node = this;
    components.push_back(component);
    component->Wake();
    component->Refresh();
    return *component;
}

// Below the starting node only a node's own switch counts, so a subtree that has not woken yet can be searched.
bool Node::Visit(Reach reach, Inactive inactive, const std::function<bool(Component&)>& visit) const {
    // Walks the live lists, so `visit` must not change them; `All` therefore only collects, and
    // its callers act afterwards.
    for (const std::shared_ptr<Component>& component : components)
        if (visit(*component))
            return true;
    // The way up ignores `inactive` and looks at every node above.
    if (reach == Reach::Up)
        return parent && parent->Visit(reach, inactive, visit);
    if (reach == Reach::Down)
        for (const std::shared_ptr<Node>& child : children)
            if ((child->active || inactive == Inactive::Include) && child->Visit(reach, inactive, visit))
                return true;
    return false;
}

} // namespace engine
