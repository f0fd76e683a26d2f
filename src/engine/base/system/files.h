#pragma once

#include "engine/base/bytes.h"
#include "engine/base/date_time.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file reading and writing. A failure is an `Error` that names the file.
namespace engine {

using Path = std::filesystem::path;

Bytes ReadFile(const Path& file);
std::string ReadTextFile(const Path& file);

/// Nothing when there is no such file.
std::optional<DateTime> LastWriteTime(const Path& file);

enum class FileKind {
    Precious,   ///< on disk before the call returns, and readable by its owner only
    Replaceable ///< can be made again, so not worth waiting for the disk
};

/// Replaces the file in one step: a reader, or a crash, finds either the old contents or the new.
/// Missing folders are created.
void WriteFile(const Path& file, ByteView contents, FileKind kind = FileKind::Precious);
void WriteTextFile(const Path& file, std::string_view contents, FileKind kind = FileKind::Precious);

/// Creates the folder if need be, and lets only its owner in.
void CreatePrivateFolder(const Path& folder);

/// The files directly in `folder` with that extension (".json"), sorted by name; none when it does not exist.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension);

/// Whether a name from outside can be joined to a folder without leading anywhere else.
bool IsPlainFileName(std::string_view name);

/// A new empty folder that is removed, with all in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path path;
};

} // namespace engine
