/*
 * Types and pastes into length-limited fields and year fields, and checks that input which cannot
 * belong to an allowed entry is refused with a note, never cut to fit. After a refused character,
 * what is typed on is held back until another key is pressed.
 */
#include "controls/TextEntry.h"
#include "FocusHost.h"
#include "controls/YearEntry.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

TEST(TextEntry, ALimitIsShownAndMoreIsRefusedWithANoteNeverCut) {
    FocusHost host;
    auto* field = host.place(new TextEntry(10));
    EXPECT_EQ(field->toolTip(), "Up to 10 characters");
    // These are 11 characters: ten go in and the 7 is refused.
    QTest::keyClicks(field, "CA 123-4567");
    EXPECT_EQ(field->text(), "CA 123-456");
    EXPECT_EQ(field->note(), "\"7\" refused: up to 10 characters");
    EXPECT_TRUE(field->isMarkedRefused());

    // A paste that does not fit is refused whole, also from the context menu (outside the
    // field's own events), and told once that event is over.
    field->selectAll();
    QApplication::clipboard()->setText("ABC 123 GP 9");
    field->paste();
    QCoreApplication::processEvents();
    EXPECT_EQ(field->text(), "CA 123-456");
    EXPECT_EQ(field->note(), "The text refused: up to 10 characters");

    host.leave();
    EXPECT_FALSE(field->isMarkedRefused());
    // Nine characters fit only because entering selects the old text; added to the ten already
    // there they would not.
    QApplication::clipboard()->setText("ND 45-678");
    host.enter(field);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "ND 45-678") << "what fits is taken";
    EXPECT_TRUE(field->note().isEmpty());
}

TEST(YearEntry, TakesOnlyDigitsThatCanStillMakeAYearWithinItsRange) {
    FocusHost host;
    auto* field = host.place(new YearEntry(1900, 2023));
    EXPECT_EQ(field->toolTip(), "A year from 1900 to 2023");
    // Each digit is judged by the years it could still lead to: 202 may become 2020 to 2023, but
    // no year up to 2023 starts with 203, and none from 1900 on starts with 18.
    const struct {
        const char* typed;
        const char* text;
    } cases[] = {
        {"2023", "2023"}, {"1900", "1900"}, {"2024", "202"}, {"2030", "20"},
        {"19x5", "19"},   {"3", ""},        {"18", "1"},     {"20231", "2023"},
    };
    for (const auto& c : cases) {
        field->clear();
        QTest::keyClicks(field, c.typed);
        EXPECT_EQ(field->text(), c.text) << c.typed;
        EXPECT_EQ(field->isMarkedRefused(), QString(c.typed) != c.text) << c.typed;
        // Ends the hold, so that it does not carry into the next case.
        host.leave();
        host.enter(field);
    }
    // "19x5": the 5 after the refused letter is held back, so it never reads 195.
    field->selectAll();
    QTest::keyClicks(field, "19x5");
    EXPECT_EQ(field->note(), "\"x\" refused: a year from 1900 to 2023, four digits");
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, "95");
    EXPECT_EQ(field->text(), "1995") << "another key ends the hold";
}

TEST(YearEntry, AYearLeftShortIsToldBesideTheField) {
    FocusHost host;
    auto* field = host.place(new YearEntry(1900, 2023));
    // While typing, 20 can still become a year, so only leaving makes it an error.
    QTest::keyClicks(field, "20");
    EXPECT_FALSE(field->isMarkedRefused());
    host.leave();
    EXPECT_EQ(field->note(), "\"20\" is no year: a year from 1900 to 2023, four digits");
    EXPECT_EQ(field->text(), "20") << "the text stays as typed";
    host.enter(field);
    field->selectAll();
    QTest::keyClicks(field, "2020");
    host.leave();
    EXPECT_FALSE(field->isMarkedRefused());
}
