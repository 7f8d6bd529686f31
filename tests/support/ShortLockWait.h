#pragma once

#include "storage/SqliteConnection.h"

/// For a test of a locked database: the connections opened while it lives wait this long for
/// the lock instead of the program's three seconds, so the test waits the time it chose.
class ShortLockWait {
public:
    explicit ShortLockWait(int milliseconds = 100)
        : m_before(SqliteConnection::setBusyTimeoutMs(milliseconds)) {}
    ~ShortLockWait() { SqliteConnection::setBusyTimeoutMs(m_before); }
    ShortLockWait(const ShortLockWait&) = delete;
    ShortLockWait& operator=(const ShortLockWait&) = delete;

private:
    int m_before;
};
