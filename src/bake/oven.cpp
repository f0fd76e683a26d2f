/*
 * Reruns the jobs whose fingerprint has changed or whose files are gone, and keeps a stamp for
 * each job in a JSON file beside the output. FindStale compares the jobs with the earlier stamps,
 * RunStale shares the stale ones among threads, and RemoveLeftovers deletes files that just the
 * earlier stamps list. The threads have ended before the stamps are saved, so that step takes no
 * lock. Failures are gathered on the way and thrown last, which keeps the finished jobs from being
 * baked again.
 */
#include "bake/oven.h"

#include "bake/fingerprints.h"
#include "engine/base/json/content.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace bake {
namespace {

/// What a job made the last time it ran, and from what.
struct Stamp {
    std::string fingerprint;
    std::vector<std::string> files;

    void Describe(Fields& fields) {
        fields("fingerprint", fingerprint);
        fields("files", files);
    }
};

using Stamps = std::map<std::string, Stamp>;

class Oven {
public:
    explicit Oven(const BakeSettings& settings) : settings(settings), stampFile(settings.folder / ".stamps") {
        try {
            earlier = ReadJsonFile<Stamps>(stampFile);
        } catch (const Error&) {
            earlier.clear(); // nothing is known, so everything is baked
        }
    }

    int Run(const std::vector<Job>& jobs) {
        FindStale(jobs);
        RunStale();
        // Even with nothing stale, a changed count calls for an update: a job that was dropped
        // leaves files to remove.
        if (!stale.empty() || stamps.size() != earlier.size()) {
            RemoveLeftovers();
            WriteTextFile(stampFile, ToJson(stamps).Dump(2), FileKind::Replaceable);
        }
        // The map is sorted by name, so this is the first failure by name, not by time.
        if (!failures.empty())
            throw Error(failures.begin()->second);
        return static_cast<int>(stale.size());
    }

private:
    struct StaleJob {
        const Job& job;
        std::string fingerprint;
    };

    void FindStale(const std::vector<Job>& jobs) {
        Fingerprints fingerprints(settings.sourceFolder);
        const auto isThere = [&](const std::string& file) { return exists(settings.folder / file); };
        for (const Job& job : jobs) {
            // Starts from the earlier stamp, so a job that is not run keeps its files. `contains`
            // is asked first because [] alone would add to `earlier`, whose size Run compares
            // afterwards.
            const auto [entry, isNew] =
                stamps.emplace(job.name, earlier.contains(job.name) ? earlier[job.name] : Stamp());
            if (!isNew)
                throw Error("Two jobs are named {}", job.name);
            const std::string fingerprint = fingerprints.Of(job);
            const Stamp& stamp = entry->second;
            const bool isFresh = stamp.fingerprint == fingerprint && std::ranges::all_of(stamp.files, isThere);
            // An empty `only` is found in any name. A stale job left out here keeps its old
            // fingerprint, so a later bake still sees it as stale.
            if (!isFresh && job.name.find(settings.only) != std::string::npos)
                stale.push_back({job, fingerprint});
        }
    }

    void RunStale() {
        std::atomic<size_t> next = 0;
        // The core count may be reported as 0, hence at least 1. These threads join when the
        // vector is destroyed, and `next` is declared before it so that it outlives them.
        std::vector<std::jthread> threads(
            std::min<size_t>(stale.size(), std::max(std::thread::hardware_concurrency(), 1u)));
        for (std::jthread& thread : threads) {
            thread = std::jthread([&] {
                // Each increment hands out a different index, so no job is run twice.
                for (size_t index; (index = next++) < stale.size();)
                    RunOne(stale[index]);
            });
        }
    }

    void RunOne(const StaleJob& entry) {
        const std::string& name = entry.job.name;
        const auto start = std::chrono::steady_clock::now();
        try {
            Output output;
            entry.job.make(output);
            Stamp stamp{entry.fingerprint};
            for (const auto& [file, contents] : output.files)
                WriteFile(settings.folder / stamp.files.emplace_back(file), contents, FileKind::Replaceable);

            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            // Baking and writing go on in parallel; the lock covers just the shared records, and
            // keeps progress lines from overlapping.
            const std::scoped_lock lock(mutex);
            stamps[name] = stamp;
            if (settings.progress)
                settings.progress(
                    fmt::format("[{}/{}] Baked {} in {:.1f} s", ++done, stale.size(), name, took.count()));
        } catch (const std::exception& error) {
            const std::string message = error.what();
            const std::scoped_lock lock(mutex);
            // The cleared fingerprint makes the next bake try again. The earlier list of files
            // stays, so RemoveLeftovers does not delete the old output.
            stamps[name].fingerprint.clear();
            failures[name] = message.find(name) == message.npos ? name + ": " + message : message;
        }
    }

    void RemoveLeftovers() {
        std::set<std::string> wanted;
        for (const auto& [name, stamp] : stamps)
            for (const std::string& file : stamp.files)
                if (!wanted.insert(file).second)
                    failures[name] = fmt::format("{}: another job also makes {}", name, file);
        for (const auto& [name, stamp] : earlier)
            for (const std::string& file : stamp.files)
                if (!wanted.contains(file))
                    remove(settings.folder / file);
    }

    const BakeSettings& settings;
    const Path stampFile;
    Stamps earlier;
    std::vector<StaleJob> stale;

    std::mutex mutex; ///< guards all below while jobs run
    Stamps stamps;
    std::map<std::string, std::string> failures;
    int done = 0;
};

} // namespace

int Bake(const std::vector<Job>& jobs, const BakeSettings& settings) {
    return Oven(settings).Run(jobs);
}

} // namespace bake
