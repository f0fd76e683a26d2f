#pragma once

#include "engine/base/json/content.h"
#include "game/core/storage/serializers.h"

namespace game {

/// Whole local files of text or JSON. Every failure is an error for the caller.
struct FileManager {
    static std::string Load(const Path& filepath) { return ReadTextFile(filepath); }

    template <class T>
    static T Load(const Path& filepath) {
        return LocalJson::Deserialize<T>(Load(filepath));
    }

    /// The file's folder is created when it is missing, but it must be named.
    static void SaveText(std::string_view fileContent, const Path& filepath) {
        if (!filepath.has_parent_path())
            throw Error("The path {} has no folder", filepath.string());
        WriteTextFile(filepath, fileContent);
    }

    template <class T>
    static void Save(const Path& filepath, const T& value) {
        SaveText(LocalJson::Serialize(value), filepath);
    }

    /// From the JSON file that ships with the game under that name.
    template <class T>
    static T LoadFromResource(const std::string& name) {
        return Load<T>(ContentFolder() / (name + ".json"));
    }
};

} // namespace game
