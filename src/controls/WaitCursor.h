#pragma once

/// The hourglass while a calculation or a print runs: shown when the guard is made, the previous
/// pointer put back when it goes out of scope, however the scope is left (an exception too).
/// Guards nest.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
