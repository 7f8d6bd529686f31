#include "storage/OutputTarget.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <sys/stat.h>

namespace OutputTarget {
namespace {

/// Files of the program folder by name; a name that starts with a database's name is one of
/// its journals.
bool isProgramFile(std::string_view name) {
    constexpr std::array<std::string_view, 5> kExact{"trelvan", "trelvan-calc", "tl2022Help.pdf",
                                                     "Trelv.jpg", "Trelvan2023.ini"};
    if (std::find(kExact.begin(), kExact.end(), name) != kExact.end())
        return true;
    if (name.starts_with("Settings.db") || name.starts_with("Crysprin.db"))
        return true;
    return name.size() > 4 && name.ends_with(".rpt");
}

} // namespace

std::optional<std::string> refusal(const std::filesystem::path& target,
                                   const std::vector<FileIdentity>& kept) {
    const std::optional<FileIdentity> identity = FileIdentity::of(target);
    if (identity && std::find(kept.begin(), kept.end(), *identity) != kept.end())
        return "is a file the program reads (an input or one of its own files); choose another "
               "output file";
    struct stat entry {};
    struct stat leadsTo {};
    const bool exists = ::lstat(target.c_str(), &entry) == 0;
    const bool leads = ::stat(target.c_str(), &leadsTo) == 0;
    if (leads && S_ISDIR(leadsTo.st_mode))
        return "is a folder, not a file";
    if (exists && S_ISLNK(entry.st_mode) && (!leads || S_ISREG(leadsTo.st_mode)))
        return kLinkRefusal;
    return std::nullopt;
}

std::vector<FileIdentity> programFiles(const std::filesystem::path& programDir) {
    std::vector<FileIdentity> files;
    if (const auto self = FileIdentity::of("/proc/self/exe"))
        files.push_back(*self);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(programDir, error), end; !error && entry != end;
         entry.increment(error)) {
        if (!isProgramFile(entry->path().filename().string()))
            continue;
        if (const auto identity = FileIdentity::of(entry->path()))
            files.push_back(*identity);
    }
    return files;
}

} // namespace OutputTarget
