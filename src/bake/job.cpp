/*
 * Gathers recipes as they are constructed and later turns them into jobs. The constructor only
 * stores the plan and its file; PlanAll runs the plans and stamps that file on each job, from
 * where Fingerprints::Of starts.
 */
#include "bake/job.h"

#include "engine/base/system/folders.h"

namespace bake {
namespace {

struct Registration {
    Recipe::Plan plan;
    Path source;
};

std::vector<Registration>& Registrations() {
    // A local static is built on first use, so recipes at file scope elsewhere can register
    // whatever the order of initialisation.
    static std::vector<Registration> registrations;
    return registrations;
}

} // namespace

Recipe::Recipe(Plan plan, std::source_location where) {
    const std::string_view file = where.file_name();
    // "/home/src/bake/fonts/fonts.cpp" becomes "bake/fonts/fonts.cpp".
    Registrations().push_back({plan, file.substr(file.rfind("src/bake/") + std::string_view("src/").size())});
}

std::vector<Job> Recipe::PlanAll() {
    std::vector<Job> jobs;
    for (const Registration& registration : Registrations())
        for (Job& job : registration.plan())
            jobs.emplace_back(std::move(job)).source = registration.source;
    return jobs;
}

std::vector<Job> JobPerFile(const Path& folder, void (*make)(const Path&, Output&), const std::vector<Path>& shared) {
    std::vector<Job> jobs;
    for (const Path& file : ListFiles(ContentFolder() / folder, ".json")) {
        Job& job = jobs.emplace_back(folder / file.filename(), std::vector{file}, std::bind_front(make, file));
        for (const Path& other : shared)
            job.inputs.push_back(ContentFolder() / other);
    }
    return jobs;
}

} // namespace bake
