#pragma once

#include "bake/prelude.h"
#include "engine/base/system/files.h"

#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <vector>

namespace bake {

/// The files that one job makes.
struct Output {
    /// `file` is the asset's address with its extension, such as "Cars/Marlin.glb".
    void Add(const std::string& file, Bytes contents) { files[file] = std::move(contents); }
    void AddText(const std::string& file, std::string_view text) { Add(file, Bytes(text.begin(), text.end())); }

    std::map<std::string, Bytes> files;
};

/// One piece of the bake. Jobs run side by side, so `make` shares nothing and touches no `Object`; and it gives the
/// same bytes for the same inputs, so it seeds its own `Random`. It reports a mistake in content by throwing.
struct Job {
    std::string name;         ///< unique; shown as progress and with errors
    std::vector<Path> inputs; ///< every file that `make` reads
    std::function<void(Output&)> make;
    Path source; ///< the code that plans it, below src/; filled in by the recipe
};

/// Registers a function that lists the jobs for one kind of content. It stands at file scope beside that function:
///
///     const Recipe recipe(&PlanCars);
///
/// Planning runs on every bake and must be quick. A job runs again when one of its inputs has changed, or the code
/// that the recipe's file includes.
class Recipe {
public:
    using Plan = std::vector<Job> (*)();

    explicit Recipe(Plan plan, std::source_location where = std::source_location::current());

    static std::vector<Job> PlanAll();
};

/// One job for each JSON file in a folder of the content, which may also read the `shared` files.
std::vector<Job> JobPerFile(const Path& folder, void (*make)(const Path& file, Output& output),
                            const std::vector<Path>& shared = {});

} // namespace bake
