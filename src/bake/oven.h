#pragma once

#include "bake/job.h"

namespace bake {

struct BakeSettings {
    Path folder;       ///< belongs to the bake: what it once made there and no longer does is removed
    Path sourceFolder; ///< the project's src/
    std::string only;  ///< when given, jobs whose names lack this are left as they are
    std::function<void(const std::string& line)> progress;
};

/// Runs the jobs that are out of date, on every core, and says how many those were. If any fails, the others still
/// finish, and then an error is thrown with the first failure.
int Bake(const std::vector<Job>& jobs, const BakeSettings& settings);

} // namespace bake
