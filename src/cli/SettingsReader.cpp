#include "cli/SettingsReader.h"

#include <sqlite3.h>

#include <array>
#include <memory>

namespace {

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

std::string selectStatement() {
    std::string sql = "SELECT ";
    bool first = true;
    for (const std::string_view field : PeriodicSetup::kFieldNames) {
        sql += first ? "\"" : ", \"";
        sql += field;
        sql += '"';
        first = false;
    }
    return sql + " FROM \"Setup\" LIMIT 1";
}

} // namespace

SettingsReader::Outcome SettingsReader::read(const std::filesystem::path& databasePath) {
    Outcome outcome;
    std::error_code ignored;
    if (!std::filesystem::exists(databasePath, ignored))
        return outcome;
    const std::string name = databasePath.string();
    auto warn = [&](const std::string& what) {
        outcome.warnings.push_back("settings database " + name + ": " + what +
                                   "; the 2023 figures are used instead");
    };

    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, DatabaseCloser> db(raw);
    if (opened != SQLITE_OK) {
        warn(std::string("cannot be opened (") + (raw ? sqlite3_errmsg(raw) : "out of memory") +
             ")");
        return outcome;
    }
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), selectStatement().c_str(), -1, &rawStatement, nullptr) !=
        SQLITE_OK) {
        warn(std::string("its Setup table cannot be read (") + sqlite3_errmsg(db.get()) + ")");
        return outcome;
    }
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> statement(rawStatement);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) {
        warn("its Setup table holds no record");
        return outcome;
    }
    outcome.opened = true;
    const std::array<double*, 5> targets{&outcome.setup.employeeUIF, &outcome.setup.employerUIF,
                                         &outcome.setup.skillLevy, &outcome.setup.uifLimit,
                                         &outcome.setup.taIncRate8020};
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        const int type = sqlite3_column_type(statement.get(), i);
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
            *targets[static_cast<std::size_t>(i)] = sqlite3_column_double(statement.get(), i);
        } else {
            outcome.warnings.push_back(
                "settings database " + name + ": field " +
                std::string(PeriodicSetup::kFieldNames[static_cast<std::size_t>(i)]) +
                " is empty or not a number; the 2023 figure is used instead");
        }
    }
    return outcome;
}
