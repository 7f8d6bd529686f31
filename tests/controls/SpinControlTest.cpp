/*
 * Clicks the two buttons and sends arrow keys to a SpinControl, counting both signals separately
 * so that each input is seen to raise its own and not the other.
 */
#include "controls/SpinControl.h"
#include "FocusHost.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(SpinControl, ButtonsAndArrowKeysSpin) {
    FocusHost host;
    auto* spin = host.place(new SpinControl);
    QSignalSpy up(spin, &SpinControl::spinUp);
    QSignalSpy down(spin, &SpinControl::spinDown);

    QTest::mouseClick(spin->upButton(), Qt::LeftButton);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(down.count(), 0);
    QTest::mouseClick(spin->downButton(), Qt::LeftButton);
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(up.count(), 1);

    ASSERT_TRUE(spin->hasFocus());
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Down);
    QTest::keyClick(spin, Qt::Key_Down);
    // Left spins nothing: the totals are 1 + 1 up and 1 + 2 down.
    QTest::keyClick(spin, Qt::Key_Left);
    EXPECT_EQ(up.count(), 2);
    EXPECT_EQ(down.count(), 3);
    EXPECT_LT(spin->upButton()->geometry().top(), spin->downButton()->geometry().top());
}
