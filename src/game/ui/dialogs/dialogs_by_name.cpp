/*
 * Maps a dialog's type name to its runtime type, its context finder and its openers, in one table
 * that the two Register overloads fill in either order. Lookups go through EntryOf, which throws
 * for a name without a dialog.
 */
#include "game/ui/dialogs/dialogs_by_name.h"

#include "engine/base/errors.h"
#include "engine/base/text/type_name.h"

#include <map>
#include <typeindex>

namespace game {
namespace {

struct Entry {
    const std::type_info* dialog = nullptr;
    DialogsByName::ContextFinder finder = nullptr;
    std::map<std::type_index, DialogsByName::Opener> openers; ///< by the tuple of the arguments
};

std::map<std::string, Entry, std::less<>>& Entries() {
    // Built on first use, because registrations run in constructors of global objects, whose order
    // across source files is not fixed.
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

const Entry& EntryOf(std::string_view type) {
    const auto entry = Entries().find(type);
    // An entry that has only openers comes from an OpenedByName without its template, and counts
    // as unregistered.
    if (entry == Entries().end() || !entry->second.dialog)
        throw Error("no dialog is registered as {}", type);
    return entry->second;
}

} // namespace

void DialogsByName::Register(std::string type, const std::type_info& dialog, ContextFinder finder) {
    Entry& entry = Entries()[std::move(type)];
    entry.dialog = &dialog;
    entry.finder = finder;
}

void DialogsByName::Register(std::string type, const std::type_info& arguments, Opener opener) {
    Entries()[std::move(type)].openers[arguments] = opener;
}

const std::type_info& DialogsByName::TypeOf(std::string_view type) {
    return *EntryOf(type).dialog;
}

bool DialogsByName::FindsContext(std::string_view type, const std::shared_ptr<IDataContext>& context) {
    const Entry& entry = EntryOf(type);
    return entry.finder && entry.finder(context);
}

DialogsByName::Opener DialogsByName::Find(std::string_view type, const std::type_info& arguments) {
    const Entry& entry = EntryOf(type);
    // The tuple type must match exactly, without conversions: a string literal is looked up as
    // const char* and misses an opener registered for std::string.
    const auto opener = entry.openers.find(arguments);
    if (opener == entry.openers.end())
        throw Error("{} does not open by its name with {}", type, TypeName(arguments));
    return opener->second;
}

} // namespace game
