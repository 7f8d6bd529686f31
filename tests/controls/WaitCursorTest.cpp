/*
 * Checks through the application's override cursor that a WaitCursor shows the hourglass while it
 * lives and takes back only its own, whether scopes nest or an exception unwinds them.
 */
#include "controls/WaitCursor.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {
bool showsHourglass() {
    const QCursor* cursor = QApplication::overrideCursor();
    // The pointer is null when no override is set, so it is tested before the shape.
    return cursor && cursor->shape() == Qt::WaitCursor;
}
} // namespace

TEST(WaitCursor, ShowsTheHourglassForItsScopeAndNests) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        WaitCursor outer;
        EXPECT_TRUE(showsHourglass());
        {
            WaitCursor inner;
            EXPECT_TRUE(showsHourglass());
        }
        EXPECT_TRUE(showsHourglass()) << "the outer guard still holds";
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(WaitCursor, RestoresThePointerWhenAnExceptionLeavesTheScope) {
    try {
        WaitCursor hourglass;
        throw std::runtime_error("calculation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
