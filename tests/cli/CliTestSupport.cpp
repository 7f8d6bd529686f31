#include "CliTestSupport.h"

#include "cli/CliMain.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace CliTestSupport {

namespace {

std::string captured(char* buffer, std::size_t size) {
    std::string text(buffer ? buffer : "", size);
    std::free(buffer);
    return text;
}

/// A program folder with a fresh copy of the shipped Settings.db (the 2023 values) and no
/// report database, for the runs that name no folder of their own.
const std::filesystem::path& defaultProgramFolder() {
    static const TempFolder folder;
    static const bool copied = [] {
        const char* templates = std::getenv("TRELVAN_TEST_DB_TEMPLATES");
        std::error_code error;
        std::filesystem::copy_file(std::filesystem::path(templates ? templates : "") /
                                       "Settings.db",
                                   folder.file("Settings.db"), error);
        return !error;
    }();
    EXPECT_TRUE(copied) << "TRELVAN_TEST_DB_TEMPLATES names no folder with Settings.db";
    return folder.path();
}

} // namespace

CliRun run(const std::vector<std::string>& arguments, const std::filesystem::path& programDir) {
    char* outBuffer = nullptr;
    char* errBuffer = nullptr;
    std::size_t outSize = 0;
    std::size_t errSize = 0;
    std::FILE* out = open_memstream(&outBuffer, &outSize);
    std::FILE* err = open_memstream(&errBuffer, &errSize);
    CliEnvironment environment;
    environment.programDir = programDir.empty() ? defaultProgramFolder() : programDir;
    environment.out = out;
    environment.err = err;
    CliRun result;
    result.status = runCli(arguments, environment);
    std::fclose(out);
    std::fclose(err);
    result.out = captured(outBuffer, outSize);
    result.err = captured(errBuffer, errSize);
    return result;
}

std::optional<double> jsonNumber(const std::string& json, const std::string& key) {
    const std::string lead = "\"" + key + "\": ";
    const std::size_t at = json.find(lead);
    if (at == std::string::npos)
        return std::nullopt;
    return std::strtod(json.c_str() + at + lead.size(), nullptr);
}

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("trelvan-cli-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::write(const std::string& name, const std::string& text) const {
    const std::filesystem::path path = file(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeSettingsDatabase(const std::filesystem::path& path,
                           const std::vector<std::string>& values) {
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
    std::string sql = "CREATE TABLE Setup (PensionCont DOUBLE, EmployeeUIF DOUBLE, EmployerUIF "
                      "DOUBLE, SkillLevy DOUBLE, UIFLimit DOUBLE, TAIncRate8020 DOUBLE);"
                      "INSERT INTO Setup VALUES (0";
    for (const std::string& value : values)
        sql += ", " + value;
    sql += ");";
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

} // namespace CliTestSupport
