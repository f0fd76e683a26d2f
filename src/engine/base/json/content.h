#pragma once

#include "engine/base/json/record.h"
#include "engine/base/system/files.h"
#include "engine/base/system/folders.h"

namespace engine {

/// Reads a record from a JSON file. Every failure is an `Error` that names the file, the key and what is wrong.
template <class T>
T ReadJsonFile(const Path& file, const JsonSettings& settings = {}) {
    try {
        return FromJsonText<T>(ReadTextFile(file), settings);
    } catch (const JsonError& error) {
        throw Error("{}: {}", file.string(), error.what());
    }
}

/// Reads a file of the content folder, such as "cars/marlin.json". A key that the record lacks is taken for a typo.
/// The name is the program's own, never one that came from outside.
template <class T>
T ReadContent(const Path& name) {
    return ReadJsonFile<T>(ContentFolder() / name, {.refuseUnknown = true});
}

/// Lays `changes` over `base`, key by key and into nested objects. An array named in `keyedArrays` is not replaced
/// but changed element by element: each change finds the element with the same value under the array's key, and an
/// element that is not there is an error. A file of content says this way only what differs from a shared one.
void OverlayJson(Json& base, const Json& changes, const std::map<std::string, std::string>& keyedArrays = {});

} // namespace engine
