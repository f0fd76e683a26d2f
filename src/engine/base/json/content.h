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

} // namespace engine
