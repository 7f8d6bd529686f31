#include "controls/DateEntry.h"
#include "FocusHost.h"
#include "common/DaySerial.h"

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

constexpr int kFirstMarch2022 = 44621;
constexpr int kLastFebruary2023 = 44985;

int serialOf(const char* text) {
    return DaySerial::parse(text).value();
}

/// A date field of the tax year holding 01/03/2022, with the focus, and spies on its signals.
class DateEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        field->setEarliest(kFirstMarch2022);
        field->setLatest(kLastFebruary2023);
        field->setDate(kFirstMarch2022);
        changed.clear();
        ASSERT_TRUE(field->hasFocus());
    }

    void typeAndLeave(const QString& text) {
        host.enter(field);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        host.leave();
    }

    FocusHost host;
    DateEntry* field = host.place(new DateEntry);
    QSignalSpy changed{field, &DateEntry::dateChanged};
    QSignalSpy cleared{field, &DateEntry::dateCleared};
    QSignalSpy invalid{field, &DateEntry::invalidDate};
    QSignalSpy outOfRange{field, &DateEntry::outOfRange};
};

} // namespace

TEST_F(DateEntryTest, AcceptsARealDateInRangeAndShowsItInFull) {
    typeAndLeave("1/9/2022");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), serialOf("01/09/2022"));
    EXPECT_EQ(field->date(), serialOf("01/09/2022"));
    EXPECT_EQ(field->text(), "01/09/2022");

    typeAndLeave("01/09/2022");
    EXPECT_EQ(changed.count(), 1) << "the same date again is no change";
    EXPECT_TRUE(invalid.isEmpty());
    EXPECT_TRUE(outOfRange.isEmpty());
}

TEST_F(DateEntryTest, RefusedTextGivesItsSignalAndThePreviousDateReturns) {
    struct Case {
        const char* typed;
        bool invalid; ///< else out of range
    };
    const Case cases[] = {
        {"31/04/2022", true}, {"29/02/2023", true},  {"abc", true},
        {"1/3/22", true},     {"28/02/2022", false}, {"01/03/2023", false},
    };
    for (const auto& c : cases) {
        invalid.clear();
        outOfRange.clear();
        typeAndLeave(c.typed);
        if (c.invalid) {
            ASSERT_EQ(invalid.count(), 1) << c.typed;
            EXPECT_EQ(invalid.at(0).at(0).toString(), c.typed);
            EXPECT_TRUE(outOfRange.isEmpty()) << c.typed;
        } else {
            ASSERT_EQ(outOfRange.count(), 1) << c.typed;
            EXPECT_EQ(outOfRange.at(0).at(0).toInt(), serialOf(c.typed));
            EXPECT_TRUE(invalid.isEmpty()) << c.typed;
        }
        EXPECT_EQ(field->text(), "01/03/2022") << c.typed;
        EXPECT_EQ(field->date(), kFirstMarch2022) << c.typed;
    }
    EXPECT_TRUE(changed.isEmpty());
}

TEST_F(DateEntryTest, EmptyTextClearsTheDateOnlyWhereAllowed) {
    typeAndLeave("");
    EXPECT_EQ(invalid.count(), 1) << "empty is not a date here";
    EXPECT_EQ(field->text(), "01/03/2022");
    EXPECT_TRUE(cleared.isEmpty());

    field->setAllowEmpty(true);
    typeAndLeave(" ");
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_FALSE(field->date().has_value());
    EXPECT_EQ(field->text(), "");

    typeAndLeave("");
    EXPECT_EQ(cleared.count(), 1) << "already empty";
    EXPECT_EQ(invalid.count(), 1);
}

TEST_F(DateEntryTest, RangeMovedWhenTheFieldIsEnteredAppliesToTheNextDate) {
    // As a start date does: on entering, its latest date becomes the end date's.
    int endDate = serialOf("31/12/2022");
    QObject::connect(field, &DateEntry::focusEntered, field,
                     [this, &endDate] { field->setLatest(endDate); });
    host.leave();

    typeAndLeave("01/01/2023");
    EXPECT_EQ(outOfRange.count(), 1);
    EXPECT_EQ(field->text(), "01/03/2022");

    endDate = kLastFebruary2023;
    typeAndLeave("01/01/2023");
    EXPECT_EQ(outOfRange.count(), 1);
    EXPECT_EQ(field->date(), serialOf("01/01/2023"));
}

TEST_F(DateEntryTest, AnswerWithAMessageBoxAndFocusBackDoesNotLoop) {
    // The window's answer: a modal box (it takes the focus), then the focus back in the field,
    // moved through the neighbour on the way as a careless window might.
    int answers = 0;
    int boxesThatTookTheFocus = 0;
    auto answer = [this, &answers, &boxesThatTookTheFocus] {
        ++answers;
        QDialog box(&host);
        box.setModal(true);
        QTimer::singleShot(50, &box, [&] {
            boxesThatTookTheFocus += QApplication::focusWidget() != field ? 1 : 0;
            box.accept();
        });
        box.exec();
        QApplication::setActiveWindow(&host); // as the window manager does when the box closes
        host.neighbour()->setFocus();
        field->setFocus();
    };
    QObject::connect(field, &DateEntry::invalidDate, field, answer);
    QObject::connect(field, &DateEntry::outOfRange, field, answer);

    typeAndLeave("31/04/2022");
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(field->text(), "01/03/2022");

    host.enter(field);
    field->selectAll();
    QTest::keyClicks(field, "01/03/2024");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(outOfRange.count(), 1);
    host.leave();
    EXPECT_EQ(answers, 2) << "the text put back has nothing left to check";
    EXPECT_EQ(boxesThatTookTheFocus, 2);
}

TEST(DateEntryHidden, HidingThePanelOfAFieldWithATypedDateRaisesNothing) {
    // A panel (or a child window) closing takes the focus from the field: nobody left it.
    FocusHost host;
    auto* panel = new QWidget;
    auto* field = new DateEntry(panel);
    host.place(panel);
    QSignalSpy invalid(field, &DateEntry::invalidDate);
    ASSERT_TRUE(host.enter(field));
    QTest::keyClicks(field, "31/04/2022");
    panel->hide();
    EXPECT_FALSE(field->hasFocus());
    EXPECT_TRUE(invalid.isEmpty());
}

TEST_F(DateEntryTest, ProgramSetDatesAndTheNotSetMark) {
    field->setDate(serialOf("15/06/2030"));
    EXPECT_EQ(field->text(), "15/06/2030") << "the range is for typed dates";
    EXPECT_EQ(changed.count(), 1);

    field->setDate(DaySerial::kDateNotSet);
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->date().has_value());
    EXPECT_EQ(cleared.count(), 1);

    field->setDate(kFirstMarch2022);
    field->clear();
    EXPECT_EQ(cleared.count(), 2);
    EXPECT_FALSE(field->date().has_value());
}

TEST(DateEntryKeys, EnterChecksTheDateAndOnlyAnAcceptedOneReachesTheDefaultButton) {
    QDialog window;
    auto* field = new DateEntry(&window);
    auto* calculate = new QPushButton("&Calculate", &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(calculate);
    calculate->setDefault(true);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();

    QSignalSpy clicked(calculate, &QPushButton::clicked);
    QSignalSpy invalid(field, &DateEntry::invalidDate);
    QTest::keyClicks(field, "31/04/2022");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(invalid.count(), 1);
    EXPECT_EQ(clicked.count(), 0);

    QTest::keyClicks(field, "30/04/2022");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->date(), DaySerial::fromYmd(2022, 4, 30)) << "checked before the button runs";
    EXPECT_EQ(clicked.count(), 1);
}
