#include "bake/oven.h"
#include "engine/base/system/command_line.h"
#include "engine/base/system/folders.h"

#include <fmt/format.h>

int main(int argc, char** argv) {
    std::string folder = engine::BakedFolder();
    std::string only;
    engine::CommandLine commandLine("curbhop-bake", "Turns content/ into models, pictures and sounds.");
    commandLine.Option("--out", folder, "Where the baked files go");
    commandLine.Option("--only", only, "Run only the jobs whose names contain this");

    return commandLine.Run(argc, argv, [&] {
        const auto print = [](const std::string& line) {
            fmt::print("{}\n", line);
            std::fflush(stdout);
        };
        bake::Bake(bake::Recipe::PlanAll(), {folder, engine::ContentFolder().parent_path() / "src", only, print});
        return 0;
    });
}
