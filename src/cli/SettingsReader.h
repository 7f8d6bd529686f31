#pragma once

#include "taxcore/PeriodicSetup.h"

#include <filesystem>
#include <string>
#include <vector>

/// Reads the period checks' standing choices from the `Setup` record of a settings database,
/// read-only. The field names are the fixed list of PeriodicSetup; nothing from outside enters
/// the statement.
class SettingsReader {
public:
    struct Outcome {
        bool opened = false;               ///< the database opened and its Setup table read
        PeriodicSetup setup;               ///< the stored values; the year's figures elsewhere
        std::vector<std::string> warnings; ///< what could not be read, naming the database
    };

    /// A missing file gives the year's figures without a warning.
    static Outcome read(const std::filesystem::path& databasePath);
};
