#pragma once

#include "storage/FileIdentity.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// Where the program may write an output file: the one rule behind trelvan-calc's --out,
/// --csv-out and --pdf and the report preview's PDF export. An output never goes to a folder,
/// never to a file the run reads (its inputs, compared by device and inode, so a symbolic or a
/// hard link to an input is caught), never over a file of the program's own folder (its
/// executables and modules, databases, layouts and every other file there), never through a
/// symbolic link to a regular file, and never to the same file as another output of the run.
/// How the file is then written is OutputFile's part.
namespace OutputTarget {

/// Why a symbolic link to a regular file, or to nowhere, is not written.
inline constexpr const char* kLinkRefusal = "is a symbolic link to a file; give the file itself";

/// Why `target` may not be written, as the end of a sentence about it ("is a folder, not a
/// file"): a folder, a symbolic link to a regular file or to nowhere, or one of `kept` (the
/// files the run reads and the program's own files). None when it may.
std::optional<std::string> refusal(const std::filesystem::path& target,
                                   const std::vector<FileIdentity>& kept);

/// Every file in the program's folder, whatever its name (the databases and their journals,
/// the executables and their modules, the layouts, the help, the picture, the start-up values,
/// and whatever else lies there), and the running executable itself.
std::vector<FileIdentity> programFiles(const std::filesystem::path& programDir);

/// Whether two names lead to the same output file: an existing file by device and inode
/// (through links and relative paths), a file not made yet by its folder's device and inode
/// and its name.
bool sameFile(const std::filesystem::path& one, const std::filesystem::path& other);

} // namespace OutputTarget
