#include "bake/fonts/fonts.h"

#include "bake/job.h"
#include "engine/base/json/content.h"

namespace bake {
namespace {

/// Fonts are not ours to keep in the repository: the content only says where the system has them.
auto InstalledFonts() {
    return ReadContent<std::map<std::string, std::string>>("fonts.json");
}

std::vector<Job> PlanFonts() {
    std::vector<Job> jobs;
    for (const auto& [address, file] : InstalledFonts()) {
        const auto copy = [address, file](Output& output) {
            output.Add(address + Path(file).extension().string(), ReadFile(file));
        };
        jobs.push_back({address, {file}, copy});
    }
    return jobs;
}

const Recipe recipe(&PlanFonts);

} // namespace

Path FontFile(std::string_view address) {
    const auto fonts = InstalledFonts();
    const auto found = fonts.find(std::string(address));
    if (found == fonts.end())
        throw Error("fonts.json names no font {}", address);
    return found->second;
}

} // namespace bake
