/*
 * Boils a job down to a hex string that follows the contents of its code and its inputs. The job's
 * source is traced through includes, and from headers to the sources that implement them, until no
 * new file turns up; the hashes of that set are combined first, then those of the inputs. File
 * results and code sums are both cached, so an instance does not notice a file that changes after
 * it was first read.
 */
#include "bake/fingerprints.h"

#include <fmt/format.h>

namespace bake {
namespace {

size_t Combine(size_t sum, size_t hash) {
    // The factor makes order count: starting from 0, hashes 1 and 2 give factor + 2, but 2 and 1
    // give 2 * factor + 1.
    return sum * 0x100000001b3 + hash;
}

std::vector<Path> Includes(std::string_view code, const Path& sourceFolder) {
    constexpr std::string_view opening = "#include \"";
    std::vector<Path> headers;
    for (size_t at; (at = code.find(opening)) != code.npos;) {
        code.remove_prefix(at + opening.size());
        headers.push_back(sourceFolder / code.substr(0, code.find('"')));
    }
    return headers;
}

} // namespace

std::string Fingerprints::Of(const Job& job) {
    const auto [code, isNew] = codeHashes.try_emplace(job.source);
    if (isNew && !job.source.empty()) {
        std::set<Path> sources;
        Collect(sourceFolder / job.source, sources);
        for (const Path& source : sources)
            code->second = Combine(code->second, Read(source).hash);
    }

    size_t sum = code->second;
    for (const Path& input : job.inputs)
        sum = Combine(sum, Read(input).hash);
    return fmt::format("{:016x}", sum);
}

const Fingerprints::File& Fingerprints::Read(const Path& path) {
    const auto [entry, isNew] = files.try_emplace(path);
    // Insertions leave references into a std::map valid, so `file` survives the nested Read calls
    // below.
    File& file = entry->second;
    if (!isNew || !exists(path)) // the job itself will say what is missing
        return file;

    const std::string contents = ReadTextFile(path);
    file.hash = std::hash<std::string>()(contents);
    if (path.extension() == ".cpp" || path.extension() == ".h")
        file.related = Includes(contents, sourceFolder);
    // A header is implemented by the sources beside it that include it.
    if (path.extension() == ".h" && path.parent_path() != sourceFolder / "bake")
        for (const Path& sibling : ListFiles(path.parent_path(), ".cpp"))
            if (std::ranges::count(Read(sibling).related, path) > 0)
                file.related.push_back(sibling);
    return file;
}

void Fingerprints::Collect(const Path& path, std::set<Path>& found) {
    // Inserting before descending ends the recursion, as a header and its source lead to each
    // other.
    if (found.insert(path).second)
        for (const Path& related : Read(path).related)
            Collect(related, found);
}

} // namespace bake
