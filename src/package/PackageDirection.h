#pragma once

/// Which way a salary package is worked: from a required net salary up to the gross salary that
/// gives it (gross-up), or from a total package down to take-home pay (forward).
enum class PackageDirection {
    GrossUp,
    Forward,
};
