/*
 * Runs the registered benchmarks, printing no log below warnings.
 */
#include "engine/base/log.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    engine::SetPrintedLogLevel(engine::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows, so leftovers are unknown.
    if (argc > 1) {
        fmt::print(stderr, "curbhop-bench: unknown argument {} (see --help)\n", argv[1]);
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
