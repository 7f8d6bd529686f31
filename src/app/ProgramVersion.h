#pragma once

#include <QString>

/// This release's version, and the texts built from it for the caption, the about window and
/// the disclaimer.
namespace ProgramVersion {

inline constexpr int kMajor = 1;
inline constexpr int kMinor = 2;
inline constexpr int kRevision = 0;

/// "1.02.000": minor with two digits, revision with three.
QString dotted(int major = kMajor, int minor = kMinor, int revision = kRevision);

/// The main window's caption, "Trelvan 2023 Ver: 1.02.000".
QString caption();

/// The about window's version line, "Version: 1.02.000".
QString aboutText();

/// The version digits joined without separators and read as a number (1, 2, 0 gives 120):
/// what the disclaimer compares with the stored acceptance.
int disclaimerNumber(int major = kMajor, int minor = kMinor, int revision = kRevision);

} // namespace ProgramVersion
