/*
 * Keeps a process-wide table from addresses to registered builders, and builds nodes or loads
 * scenes through it. Objects enter themselves when constructed and leave when destroyed.
 */
#include "engine/assets/templates.h"

#include <map>

namespace engine {
namespace {

std::map<std::string_view, const Template*>& Table() {
    // Created on first use, so registrations at file scope work in whatever order files are
    // initialized, and it outlives them.
    static std::map<std::string_view, const Template*> table;
    return table;
}

void Enter(std::string_view address, const Template* entry) {
    if (!Table().emplace(address, entry).second)
        throw Error("Two templates have the address {}", address);
}

} // namespace

Template::Template(std::string address, Node::Builder build) : address(std::move(address)), build(std::move(build)) {
    // The parameter has been moved from, and the key is only a view, so it must refer to the
    // member's text.
    Enter(this->address, this);
}

Template::Template(std::string prefix, std::function<Node::Builder(std::string_view)> find)
    : address(std::move(prefix)), find(std::move(find)) {
    Enter(address, this);
}

Template::~Template() {
    Table().erase(address);
}

Node::Builder Template::Find(std::string_view address) {
    if (const auto exact = Table().find(address); exact != Table().end() && exact->second->build)
        return exact->second->build;
    // Reached when no exact entry has a builder. Prefixes are tried in sorted order, so "Cars/" is
    // asked before "Cars/Red/", and an empty answer passes the address on.
    for (const auto& [prefix, family] : Table())
        if (family->find && address.starts_with(prefix))
            if (Node::Builder member = family->find(address.substr(prefix.size())))
                return member;
    return {};
}

Ref<Node> Instantiate(std::string_view address, Ref<Node> parent) {
    const Node::Builder build = Template::Find(address);
    if (!build)
        return {};
    // "VFX/Sparks" is named "Sparks"; without a slash, `rfind` gives npos, which plus 1 wraps to 0
    // and keeps the whole address.
    return Node::Create(std::string(address.substr(address.rfind('/') + 1)), parent, build);
}

Task<Ref<Scene>> LoadScene(std::string name, LoadMode mode) {
    const Node::Builder build = Template::Find("Scenes/" + name);
    if (!build)
        throw Error("There is no scene {}", name);
    co_return co_await SceneTree::Load(name, build, mode);
}

} // namespace engine
