// The print frame every calculator raises on "&Print".
#include "report/PrintFrame.h"
#include "controls/TextEntry.h"
#include "report/PrintDestination.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PrintFrameTest : public ::testing::Test {
protected:
    PrintFrame* make(const PrintFrameOptions& options) {
        frame = new PrintFrame(options, &host);
        frame->setObjectName("fraPrint");
        host.resize(600, 400);
        host.show();
        frame->present();
        return frame;
    }
    template <typename T> T* child(const char* name) const {
        return frame->findChild<T*>(QLatin1String(name));
    }

    QWidget host;
    PrintFrame* frame = nullptr;
};

TEST_F(PrintFrameTest, TaxCheckFrameHoldsEveryControlByName) {
    PrintFrameOptions options;
    options.languageChoice = true;
    options.nameBox = true;
    make(options);

    EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(0, 255, 255));
    EXPECT_TRUE(frame->autoFillBackground());
    ASSERT_NE(child<QPushButton>("cmdPD"), nullptr);
    EXPECT_EQ(child<QPushButton>("cmdPD")->text(), "P&rint directly to printer");
    EXPECT_EQ(child<QPushButton>("cmdVR")->text(), "&View/Export report");
    EXPECT_EQ(child<QPushButton>("cmdCancel")->text(), "&Cancel");
    EXPECT_EQ(child<QRadioButton>("Option1")->text(), "&English print");
    EXPECT_EQ(child<QRadioButton>("Option2")->text(), "&Afrikaans print");
    EXPECT_TRUE(child<QRadioButton>("Option1")->isChecked());
    EXPECT_EQ(child<TextEntry>("Text1")->longest(), 50);
    EXPECT_EQ(child<QLabel>("lblName")->text(), "Employee name :");
    EXPECT_EQ(child<QLabel>("lblNameHint")->text(), "(max.50 chrs.)");
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(child<QPushButton>("cmdPD")->hasFocus() || !host.isActiveWindow());
}

TEST_F(PrintFrameTest, FinancialFrameHasOnlyTheButtonsAndItsOwnCancelCaption) {
    PrintFrameOptions options;
    options.cancelCaption = "C&ancel";
    auto* amortisation = new QWidget;
    amortisation->setObjectName("fraIncAmort");
    options.extraContent = amortisation;
    make(options);

    EXPECT_EQ(child<QPushButton>("cmdCancel")->text(), "C&ancel");
    EXPECT_EQ(child<QRadioButton>("Option1"), nullptr);
    EXPECT_EQ(child<QLineEdit>("Text1"), nullptr);
    EXPECT_EQ(amortisation->parent(), frame);
    EXPECT_TRUE(amortisation->isVisible());
    EXPECT_EQ(frame->language(), PrintLanguage::English);
    EXPECT_EQ(frame->name(), QString());
}

TEST_F(PrintFrameTest, NameStopsAtFiftyCharactersWithANoteAndLanguageFollowsTheOptions) {
    PrintFrameOptions options;
    options.languageChoice = true;
    options.nameBox = true;
    options.nameLabel = "Taxpayer's name :(max50Chrs.";
    options.nameBoxObjectName = "Text3";
    make(options);
    auto* name = child<TextEntry>("Text3");
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, QString(50, QChar('x')));
    EXPECT_TRUE(name->note().isEmpty());
    QTest::keyClicks(name, QStringLiteral("yz"));
    EXPECT_EQ(frame->name(), QString(50, QChar('x'))) << "the 51st character is refused, not cut";
    EXPECT_EQ(name->note(), "\"y\" refused: up to 50 characters");
    EXPECT_EQ(child<QLabel>("lblName")->text(), "Taxpayer's name :(max50Chrs.");

    child<QRadioButton>("Option2")->click();
    EXPECT_EQ(frame->language(), PrintLanguage::Afrikaans);
    child<QRadioButton>("Option1")->click();
    EXPECT_EQ(frame->language(), PrintLanguage::English);
}

TEST_F(PrintFrameTest, EachPrintButtonGivesItsDestinationAndHidesTheFrame) {
    make({});
    QSignalSpy printed(frame, &PrintFrame::printRequested);
    QSignalSpy cancelled(frame, &PrintFrame::cancelled);

    child<QPushButton>("cmdPD")->click();
    ASSERT_EQ(printed.count(), 1);
    EXPECT_EQ(printed.takeFirst().at(0).value<short>(), short(PrintDestination::Printer));
    EXPECT_FALSE(frame->isVisible());

    frame->present();
    child<QPushButton>("cmdVR")->click();
    ASSERT_EQ(printed.count(), 1);
    EXPECT_EQ(printed.takeFirst().at(0).value<short>(), short(PrintDestination::Preview));
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(cancelled.count(), 0);
}

/// The pixels of `focused` that are dark where `plain` is light: the focus mark a clerk sees
/// (a faint tint, or text drawn over it, does not count).
QRect darkMarkIn(const QImage& focused, const QImage& plain, int* count) {
    QRect bounds;
    *count = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (const int dark = qGray(focused.pixel(x, y));
                dark < 80 && qGray(plain.pixel(x, y)) - dark > 100) {
                ++*count;
                bounds |= QRect(x, y, 1, 1);
            }
    return bounds;
}

// On the cyan frame, the focused button or option shows a dark frame around it (a faint tint
// of the focus would leave the clerk guessing what Space presses).
TEST_F(PrintFrameTest, TheFocusedButtonOrOptionShowsAClearMark) {
    PrintFrameOptions options;
    options.languageChoice = true;
    make(options);
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    for (const char* name : {"Option1", "cmdPD", "chkWorking"}) {
        SCOPED_TRACE(name);
        auto* control = child<QWidget>(name);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
        const QImage focused = control->grab().toImage();
        child<QWidget>("cmdCancel")->setFocus(Qt::TabFocusReason);
        const QImage plain = control->grab().toImage();
        ASSERT_EQ(focused.size(), plain.size());

        int count = 0;
        const QRect mark = darkMarkIn(focused, plain, &count);
        EXPECT_GE(mark.width(), focused.width() / 3) << "a mark around the control";
        EXPECT_GE(mark.height(), focused.height() / 2) << "a mark around the control";
        EXPECT_GE(count, 2 * (mark.width() + mark.height())) << "a closed line, not a dot";
    }
}

TEST_F(PrintFrameTest, CancelAndEscapeHideTheFrameAndPrintNothing) {
    make({});
    QSignalSpy printed(frame, &PrintFrame::printRequested);
    QSignalSpy cancelled(frame, &PrintFrame::cancelled);

    child<QPushButton>("cmdCancel")->click();
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_FALSE(frame->isVisible());

    frame->present();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    child<QPushButton>("cmdPD")->setFocus();
    QTest::keyClick(child<QPushButton>("cmdPD"), Qt::Key_Escape);
    EXPECT_EQ(cancelled.count(), 2);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(printed.count(), 0);
}

} // namespace
