#include "storage/OutputTarget.h"

#include <algorithm>
#include <sys/stat.h>

namespace OutputTarget {
namespace {

std::filesystem::path folderOf(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

bool isKept(const std::optional<FileIdentity>& identity, const std::vector<FileIdentity>& kept) {
    return identity && std::find(kept.begin(), kept.end(), *identity) != kept.end();
}

} // namespace

std::optional<std::string> refusal(const std::filesystem::path& target,
                                   const std::vector<FileIdentity>& kept) {
    struct stat entry {};
    struct stat leadsTo {};
    const bool exists = ::lstat(target.c_str(), &entry) == 0;
    const bool leads = ::stat(target.c_str(), &leadsTo) == 0;
    if (leads && S_ISDIR(leadsTo.st_mode))
        return "is a folder, not a file";
    if (isKept(FileIdentity::of(target), kept))
        return "is a file the program reads (an input or one of its own files); choose another "
               "output file";
    if (exists && S_ISLNK(entry.st_mode) && (!leads || S_ISREG(leadsTo.st_mode)))
        return kLinkRefusal;
    return std::nullopt;
}

std::vector<FileIdentity> programFiles(const std::filesystem::path& programDir) {
    std::vector<FileIdentity> files;
    if (const auto self = FileIdentity::of("/proc/self/exe"))
        files.push_back(*self);
    if (programDir.empty())
        return files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(programDir, error), end; !error && entry != end;
         entry.increment(error)) {
        if (const auto identity = FileIdentity::of(entry->path()))
            files.push_back(*identity);
    }
    return files;
}

bool sameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
    const std::optional<FileIdentity> oneFile = FileIdentity::of(one);
    const std::optional<FileIdentity> otherFile = FileIdentity::of(other);
    if (oneFile || otherFile)
        return oneFile == otherFile;
    // Neither made yet: the same name in the same folder.
    const std::optional<FileIdentity> oneFolder = FileIdentity::of(folderOf(one));
    return oneFolder && oneFolder == FileIdentity::of(folderOf(other)) &&
           one.filename() == other.filename();
}

} // namespace OutputTarget
