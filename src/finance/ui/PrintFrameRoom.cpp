/*
 * Widens a window's layout with an invisible spacer of zero height.
 */
#include "finance/ui/PrintFrameRoom.h"

#include <QBoxLayout>
#include <QSpacerItem>
#include <QWidget>

namespace PrintFrameRoom {

void reserve(QBoxLayout* windowLayout, const QWidget* printFrame) {
    constexpr int kMargin = 8; // either side of the frame
    // The layout's own margins already count: a 300-pixel frame and margins of 9 need 300 + 16 -
    // 18 = 298.
    const int width = printFrame->sizeHint().width() + 2 * kMargin -
                      windowLayout->contentsMargins().left() -
                      windowLayout->contentsMargins().right();
    windowLayout->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

} // namespace PrintFrameRoom
