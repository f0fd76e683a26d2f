#pragma once

#include "bake/job.h"

#include <set>

namespace bake {

/// Sums up everything that a job's output depends on: its inputs and its code.
class Fingerprints {
public:
    explicit Fingerprints(Path sourceFolder) : sourceFolder(std::move(sourceFolder)) {}

    std::string Of(const Job& job);

private:
    struct File {
        size_t hash = 0;
        std::vector<Path> related; ///< for code: what it includes, and what implements it
    };

    const File& Read(const Path& path);
    void Collect(const Path& path, std::set<Path>& found);

    Path sourceFolder;
    std::map<Path, File> files;
    std::map<Path, size_t> codeHashes;
};

} // namespace bake
