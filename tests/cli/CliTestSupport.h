#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// Runs trelvan-calc in the test process and keeps what it wrote; reads JSON numbers back.
namespace CliTestSupport {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

/// runCli with the arguments, capturing both streams; the program folder is `programDir`.
CliRun run(const std::vector<std::string>& arguments,
           const std::filesystem::path& programDir = std::filesystem::path());

/// The number of a key of a JSON object written one key a line; no value when absent.
std::optional<double> jsonNumber(const std::string& json, const std::string& key);

/// A fresh folder under the system's temporary folder, removed by the destructor.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path file(const std::string& name) const { return m_path / name; }
    /// Writes a text file in the folder and gives its path.
    std::filesystem::path write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path m_path;
};

/// The whole text of a file.
std::string readFile(const std::filesystem::path& path);

/// A settings database with a Setup table of the five period fields and one record of the
/// given values (text "NULL" for an empty field).
void writeSettingsDatabase(const std::filesystem::path& path,
                           const std::vector<std::string>& values);

} // namespace CliTestSupport
