#pragma once

#include "storage/OutputFile.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The file of an output option (--out, --csv-out, --pdf), written by the program's one rule
/// (OutputFile); its failures are OutputErrors naming the option and quoting the file.
class OutputOptionFile {
public:
    /// Throws OutputError when the file cannot be opened (a missing or locked folder).
    OutputOptionFile(std::string_view option, const std::filesystem::path& target);

    std::FILE* stream() const { return m_file->stream(); }

    /// Writes the text; the failure shows at commit().
    void write(std::string_view text);
    /// Finishes the file; throws OutputError when it could not be written whole.
    void commit();
    /// commit() in its two steps (OutputFile): the text written, then the target replaced.
    void finishWriting();
    void replaceTarget();
    bool writesInPlace() const { return m_file->writesInPlace(); }

private:
    std::string m_option;
    std::filesystem::path m_target;
    std::optional<OutputFile> m_file;
};
