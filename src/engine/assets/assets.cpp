/*
 * Builds a table of files once, then hands out shared instances decoded on demand. Each entry
 * remembers its instances by weak pointer, one for each asset type, so the table keeps nothing
 * alive. A load finds the entry, tries that pointer, and only then reads and decodes; a failure
 * marks the entry so that later loads return null at once.
 */
#include "engine/assets/assets.h"

#include "engine/async/background.h"
#include "engine/base/log.h"

namespace engine {

Assets::Assets(const Path& folder) {
    std::error_code missing;
    // With the error code, a folder that is not there gives an empty table instead of an
    // exception.
    for (const auto& found : std::filesystem::recursive_directory_iterator(folder, missing))
        if (found.is_regular_file())
            entries.emplace(found.path().lexically_relative(folder).replace_extension(), Entry{found.path()});
}

Assets::Entry* Assets::FindEntry(const Kind& kind, std::string_view address) {
    // Files that differ only in their extension share an address, so the kind's extensions choose
    // among them.
    for (auto [entry, end] = entries.equal_range(address); entry != end; ++entry)
        if (std::ranges::count(kind.extensions, entry->second.file.extension().native()))
            return &entry->second;
    return nullptr;
}

Assets::Any Assets::LoadAny(const Kind& kind, std::string_view address) {
    Entry* entry = FindEntry(kind, address);
    if (!entry || entry->damaged)
        return nullptr;
    Any asset = entry->loaded[kind.type].lock();
    try {
        if (!asset)
            entry->loaded[kind.type] = asset = kind.decode(ReadFile(entry->file), std::string(address));
    } catch (const std::exception& error) {
        ReportDamage(*entry, address, error);
    }
    return asset;
}

Task<Assets::Any> Assets::LoadAnyAsync(Kind kind, std::string address) {
    Entry* entry = Get().FindEntry(kind, address); // the table never changes, so this outlasts the wait
    if (!entry || entry->damaged)
        co_return nullptr;
    if (Any asset = entry->loaded[kind.type].lock())
        co_return asset;
    try {
        // The worker gets copies and never touches the entry, which is read and changed only
        // outside the background call.
        const Any decoded = co_await RunInBackground(
            [kind, address, file = entry->file] { return kind.decode(ReadFile(file), address); });
        // If another load finished during the wait, its instance is returned and this one dropped,
        // so that users still share one.
        if (entry->loaded[kind.type].expired()) // unless another load was quicker
            entry->loaded[kind.type] = decoded;
        co_return entry->loaded[kind.type].lock();
    } catch (const std::exception& error) {
        ReportDamage(*entry, address, error);
        co_return nullptr;
    }
}

std::vector<std::string> Assets::ListAny(const Kind& kind, std::string_view prefix) {
    std::vector<std::string> addresses;
    // Sorted keys put the matching addresses in one run. Comparing with FindEntry's choice lists
    // an address once even if two of its files suit the kind.
    for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix); ++entry)
        if (FindEntry(kind, entry->first) == &entry->second)
            addresses.push_back(entry->first);
    return addresses;
}

void Assets::ReportMissing(std::string_view address) {
    if (std::ranges::count(reportedMissing, address) == 0)
        LogError("The asset {} is missing", reportedMissing.emplace_back(address));
}

void Assets::ReportDamage(Entry& entry, std::string_view address, const std::exception& error) {
    // The exchange lets only the first of several overlapping failures reach the log.
    if (!std::exchange(entry.damaged, true))
        LogError("The asset {} is damaged: {}", address, error.what());
}

} // namespace engine
