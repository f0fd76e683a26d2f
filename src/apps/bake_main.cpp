/*
 * Bakes the content into a folder: the command line fills in the options, then the recipe's jobs
 * run, narrowed by --only. With --preview, a baked model is then drawn to a PNG.
 */
#include "bake/oven.h"
#include "bake/preview/preview.h"
#include "engine/base/system/command_line.h"
#include "engine/base/system/folders.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    std::string folder = engine::BakedFolder();
    std::string only;
    std::vector<std::string> preview;
    engine::CommandLine commandLine("curbhop-bake", "Turns content/ into models, pictures and sounds.");
    commandLine.Option("--out", folder, "Where the baked files go");
    commandLine.Option("--only", only, "Run only the jobs whose names contain this");
    commandLine.Option("--preview", preview, 2, "ADDRESS FILE: after baking, draw that model from every side to a PNG");

    return commandLine.Run(argc, argv, [&] {
        const auto print = [](const std::string& line) {
            fmt::print("{}\n", line);
            // Flushed line by line, so progress shows at once even through a pipe.
            std::fflush(stdout);
        };
        bake::Bake(bake::Recipe::PlanAll(), {folder, engine::ContentFolder().parent_path() / "src", only, print});
        // The option takes two values, so the list is empty or holds the address and the file.
        if (!preview.empty())
            engine::WriteFile(preview[1], bake::DrawPreview(folder, preview[0]).ToPng(), engine::FileKind::Replaceable);
        return 0;
    });
}
