#pragma once

#include "engine/scene/scene_tree.h"

#include <string>
#include <string_view>

namespace engine {

/// Registers a function that builds a dialog, a rig or a scene under an address, for as long as this exists.
/// It normally stands at file scope beside that function:
///
///     const Template registration("VFX/Sparks", &BuildSparks);
///
/// An address is only a key in this table, so it is safe to look up one that came from another player.
class Template {
public:
    Template(std::string address, Node::Builder build);
    /// A whole family whose members are known only at run time, such as one per file of content. `find` is given
    /// what follows the prefix, and returns an empty builder when there is no such member.
    Template(std::string prefix, std::function<Node::Builder(std::string_view name)> find);
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;
    ~Template();

    /// Empty for an unknown address.
    static Node::Builder Find(std::string_view address);

private:
    std::string address;
    Node::Builder build;
    std::function<Node::Builder(std::string_view)> find;
};

/// Builds the template under `parent`, or as a root of the active scene, named after the end of its address.
/// Its components have woken when this returns. An unknown address gives none.
Ref<Node> Instantiate(std::string_view address, Ref<Node> parent = {});

/// The same for a template of the program's own, giving the `T` on its root; anything else is an error.
template <class T>
T& Instantiate(std::string_view address, Ref<Node> parent = {}) {
    const Ref<Node> node = Instantiate(address, parent);
    const Ref<T> component = node ? node->GetComponent<T>() : nullptr;
    if (!component)
        throw Error("There is no template {} with a {}", address, TypeName<T>());
    return *component;
}

/// Loads the template "Scenes/" + `name` as a scene; fails when there is none.
Task<Ref<Scene>> LoadScene(std::string name, LoadMode mode = LoadMode::Single);

} // namespace engine
