/*
 * Reads and writes whole files through POSIX descriptors that close themselves, and reports
 * failures as an Error with the path and the system's reason. Writing goes to a randomly named
 * draft beside the target, which is then renamed over it. Private and temporary folders build on
 * the same helpers.
 */
#include "engine/base/system/files.h"

#include "engine/base/errors.h"
#include "engine/base/random.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno at the call, before building the message can change it. Callers
// that hold an error_code pass its value instead.
[[noreturn]] void Fail(std::string_view verb, const Path& path, int code = errno) {
    throw Error("Cannot {} {}: {}", verb, path.string(), std::generic_category().message(code));
}

class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor out of programs started later. If opening fails the
    // constructor throws, so the destructor does not run with a negative number.
    Descriptor(const Path& path, int flags, mode_t mode = 0) : number(open(path.c_str(), flags | O_CLOEXEC, mode)) {
        if (number < 0)
            Fail("open", path);
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(number); }

    const int number;
};

template <class Buffer>
Buffer ReadAll(const Path& file) {
    const Descriptor input(file, O_RDONLY);
    std::error_code unknownSize;
    const size_t expected = fs::file_size(file, unknownSize);
    Buffer contents(unknownSize ? 1 : expected + 1, 0); // one spare, to see the end without growing
    // A 10-byte file gets 11 bytes of room: one read can bring all 10, and the next returns 0 and
    // ends the loop. An unknown size starts with 1 byte and doubles.
    for (size_t size = 0;;) {
        const ssize_t count = read(input.number, contents.data() + size, contents.size() - size);
        if (count < 0 && errno != EINTR)
            Fail("read", file);
        if (count == 0) {
            contents.resize(size);
            return contents;
        }
        size += std::max<ssize_t>(count, 0);
        // Room must remain before the next read, because a read of zero bytes returns 0 and would
        // pass for the end of the file.
        if (size == contents.size())
            contents.resize(size * 2);
    }
}

void WriteNewFile(const Path& file, ByteView contents, FileKind kind) {
    const Descriptor output(file, O_WRONLY | O_CREAT | O_EXCL, kind == FileKind::Precious ? 0600 : 0666);
    while (!contents.empty()) {
        const ssize_t count = write(output.number, contents.data(), contents.size());
        if (count < 0 && errno != EINTR)
            Fail("write", file);
        // One call may take only part of the bytes; an interrupted one counts as 0 and is
        // repeated.
        contents = contents.subspan(std::max<ssize_t>(count, 0));
    }
    // Flushed before WriteFile renames the draft, so that the new name does not reach the disk
    // ahead of its contents.
    if (kind == FileKind::Precious && fsync(output.number) != 0)
        Fail("write", file);
}

void CreateFolders(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Fail("create", folder, error.value());
}

} // namespace

Bytes ReadFile(const Path& file) {
    return ReadAll<Bytes>(file);
}

std::string ReadTextFile(const Path& file) {
    return ReadAll<std::string>(file);
}

std::optional<DateTime> LastWriteTime(const Path& file) {
    std::error_code missing;
    const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(file, missing));
    if (missing)
        return std::nullopt;
    return DateTime::FromUnixSeconds(0) + std::chrono::floor<TimeSpan>(written.time_since_epoch());
}

void WriteFile(const Path& file, ByteView contents, FileKind kind) {
    // A bare name such as "a.json" has no parent path until it is made absolute.
    const Path folder = fs::absolute(file).parent_path();
    CreateFolders(folder);
    // The draft shares the target's folder because rename cannot cross file systems.
    const Path draft = folder / ("." + NewGuid());
    try {
        WriteNewFile(draft, contents, kind);
        if (rename(draft.c_str(), file.c_str()) != 0)
            Fail("replace", file);
    } catch (const Error&) {
        unlink(draft.c_str());
        throw;
    }
    if (kind == FileKind::Precious)
        fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).number); // makes the new name last too
}

void WriteTextFile(const Path& file, std::string_view contents, FileKind kind) {
    WriteFile(file, AsBytes(contents), kind);
}

void CreatePrivateFolder(const Path& folder) {
    CreateFolders(folder);
    std::error_code error;
    fs::permissions(folder, fs::perms::owner_all, error);
    if (error)
        Fail("protect", folder, error.value());
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    std::error_code missing;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing))
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

bool IsPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the NUL character in the set; a plain C string would end before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / ("curbhop-" + NewGuid())) {
    CreatePrivateFolder(path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // Takes an error code because an exception leaving a destructor would end the program.
    fs::remove_all(path, ignored);
}

} // namespace engine
