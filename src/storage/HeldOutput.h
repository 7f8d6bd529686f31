#pragma once

#include <cstdio>

/// An output held back until the run that makes it has succeeded (a CSV batch to the standard
/// output, which a refused row must leave empty): the text goes to an unnamed temporary file,
/// so it takes no memory however long it grows and nothing is left behind when the run is
/// killed, and is copied out whole by release().
class HeldOutput {
public:
    /// Throws OutputFailure when no temporary can be made (in $TMPDIR, else /tmp).
    HeldOutput();
    ~HeldOutput();
    HeldOutput(const HeldOutput&) = delete;
    HeldOutput& operator=(const HeldOutput&) = delete;

    std::FILE* stream() const { return m_stream; }

    /// Copies everything written so far to `out` and flushes it. Throws OutputFailure when the
    /// temporary or `out` fails.
    void release(std::FILE* out);

private:
    std::FILE* m_stream = nullptr;
};
