/*
 * Drives a live NumericEntry with simulated keys, clicks, pastes and setter calls, and checks that
 * its text, value, note and signals stay in step. Each fixture test starts with the field focused
 * in a FocusHost window. type() sends characters through the key path, host.leave() takes the
 * focus away so that the mask and the leave signal come into play, and host.enter() brings it
 * back. The spies last for the whole test, so their counts add up from step to step unless
 * cleared. The last two tests build their own widgets, as they need a default button or a panel to
 * hide.
 */
#include "controls/NumericEntry.h"
#include "FocusHost.h"
#include "controls/FieldNote.h"

#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

/// A numeric field with the focus in an active window, and spies on its three signals.
class NumericEntryTest : public ::testing::Test {
protected:
    // The mask, the selection on entry and the leave signal hang on real focus. A fatal failure
    // here keeps the test body from running on a field that never had it.
    void SetUp() override { ASSERT_TRUE(field->hasFocus()); }

    // With everything selected, the first accepted character replaces the old text. If none is
    // accepted, the old text stays.
    void type(const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // The order of these members matters: the host must exist before it places the field, and the
    // field before the spies connect to it. Destruction runs the other way, so the spies go first.
    FocusHost host;
    NumericEntry* field = host.place(new NumericEntry);
    QSignalSpy changed{field, &NumericEntry::valueChanged};
    QSignalSpy rangeErrors{field, &NumericEntry::rangeError};
    QSignalSpy leaves{field, &NumericEntry::left};
};

} // namespace

TEST_F(NumericEntryTest, KeepsTheTypedTextUntilLeftThenShowsTheMask) {
    type("4953.333");
    EXPECT_EQ(field->text(), "4953.333");
    EXPECT_DOUBLE_EQ(field->value(), 4953.333);
    // Typing may signal once for each accepted keystroke, so only the last signal is held to the
    // full figure.
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_DOUBLE_EQ(changed.last().at(0).toDouble(), 4953.333);
    EXPECT_EQ(leaves.count(), 0);

    host.leave();
    // The mask shows two decimals after a leading space, while value() keeps the third.
    EXPECT_EQ(field->text(), " 4953.33");
    EXPECT_DOUBLE_EQ(field->value(), 4953.333) << "the mask only shows the value";
    EXPECT_EQ(leaves.count(), 1);
}

TEST_F(NumericEntryTest, AKeystrokePastALimitIsRefusedAndRaisesTheRangeEvent) {
    field->setMinimum(-5);
    field->setMaximum(50);
    field->setMask(DisplayMask::ThreeDecimals);

    type("5");
    // The second 5 would make 55, past the maximum of 50. The signal carries the refused 55, while
    // the text and the value stay at 5.
    QTest::keyClicks(field, "5");
    ASSERT_EQ(rangeErrors.count(), 1);
    EXPECT_DOUBLE_EQ(rangeErrors.at(0).at(0).toDouble(), 55);
    EXPECT_EQ(field->text(), "5") << "the refused keystroke never reaches the text";
    EXPECT_DOUBLE_EQ(field->value(), 5);
    EXPECT_DOUBLE_EQ(changed.last().at(0).toDouble(), 5);

    host.leave();
    EXPECT_EQ(field->text(), " 5.000") << "the text and the value never part";

    host.enter(field);
    // The minus is taken as the start of a number; the 6 would make -6, below -5, and is refused,
    // which leaves "-".
    type("-6");
    EXPECT_DOUBLE_EQ(rangeErrors.last().at(0).toDouble(), -6);
    EXPECT_EQ(field->text(), "-");
    EXPECT_DOUBLE_EQ(field->value(), 0) << "\"-\" alone reads as 0, within the limits";

    type("50");
    // Still the two errors from 55 and -6: neither 5 nor 50 adds one.
    EXPECT_EQ(rangeErrors.count(), 2) << "the limits themselves are allowed";
    EXPECT_DOUBLE_EQ(field->value(), 50);

    // A paste past the limit is refused whole.
    field->selectAll();
    // insert() brings text in without a key event, and the limit holds there too. Since all is
    // selected, 123 is judged alone, and the old 50 stays instead of a shortened 12.
    field->insert("123");
    EXPECT_EQ(field->text(), "50");
}

// The two limits act differently on typing: a further digit can lift 2 to 25, but nothing typed on
// can bring 2500 back under 500. So a figure below a positive minimum raises the error and stays,
// and one above the maximum raises it and is refused.
TEST_F(NumericEntryTest, TextShortOfAPositiveMinimumStaysWhileItIsTyped) {
    field->setMinimum(10);
    field->setMaximum(500);
    type("2");
    EXPECT_EQ(field->text(), "2") << "more digits can still reach the minimum";
    EXPECT_EQ(rangeErrors.count(), 1);
    QTest::keyClicks(field, "5");
    EXPECT_DOUBLE_EQ(field->value(), 25);
    QTest::keyClicks(field, "0");
    EXPECT_DOUBLE_EQ(field->value(), 250);
    QTest::keyClicks(field, "0");
    EXPECT_EQ(field->text(), "250") << "2500 is past the maximum: refused";
    // One error came from 2 and one from 2500; 25 and 250 lie within the limits and raise none.
    EXPECT_EQ(rangeErrors.count(), 2);
}

TEST_F(NumericEntryTest, EnteredByTheKeyboardTheTextIsSelected) {
    field->setValue(1234);
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::OtherFocusReason,
                                   Qt::ActiveWindowFocusReason, Qt::ShortcutFocusReason}) {
        // Setting the focus on a field that already has it brings no focus event, so it must be
        // left before each reason is tried.
        host.leave();
        field->setFocus(reason);
        EXPECT_EQ(field->selectedText(), field->text()) << int(reason);
    }
    QTest::keyClicks(field, "7");
    EXPECT_DOUBLE_EQ(field->value(), 7) << "typing replaces the selected text";

    host.leave();
    // The mouse reason is passed by hand, with no click sent, so the empty selection follows from
    // the reason alone.
    field->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(field->selectedText().isEmpty()) << "a click places the cursor";
}

TEST_F(NumericEntryTest, ACharacterNoNumberHasIsRefusedAtTheKeystrokeWithANote) {
    // The text always reads as all it shows: a letter or a second separator typed among the
    // digits never reaches it, and the note beside the field says so, so nothing can read as a
    // prefix of the text; what is typed on is held back, so what is left is never joined into
    // another figure ("4o000" stays 4, never 4000).
    struct Case {
        const char* typed;
        // The text expected while the field still has the focus, so as typed and not masked: " 1
        // 234.50" keeps its spaces.
        const char* text;
        double value;
        const char* note; ///< the note beside the field afterwards ("" for none)
    };
    const Case cases[] = {
        {"4o000", "4", 4, "\"o\" refused: digits and one decimal comma or point only"},
        {"1500,50", "1500,50", 1500.5, ""},
        {"450000,75", "450000,75", 450000.75, ""},
        {"12abc", "12", 12, "\"a\" refused: digits and one decimal comma or point only"},
        {"1.2.3", "1.2", 1.2, "\".\" refused: one decimal comma or point only"},
        {"1,5.0", "1,5", 1.5, "\".\" refused: one decimal comma or point only"},
        {"5-3", "5", 5, "\"-\" refused: a sign goes before the digits"},
        {"-7.5", "-7.5", -7.5, ""},
        {" 1 234.50", " 1 234.50", 1234.5, ""},
        {"1e3", "1", 1, "\"e\" refused: digits and one decimal comma or point only"},
    };
    for (const auto& c : cases) {
        // No case ends on 99, so a field that took nothing from the keys would be noticed.
        field->setValue(99);
        host.enter(field);
        type(c.typed);
        EXPECT_EQ(field->text(), c.text) << c.typed;
        EXPECT_DOUBLE_EQ(field->value(), c.value) << c.typed;
        // textValue() reads the shown text back, so this catches a text and a value that have
        // drifted apart.
        EXPECT_DOUBLE_EQ(field->textValue(), c.value) << c.typed;
        EXPECT_EQ(field->note(), QString::fromUtf8(c.note)) << c.typed;
        // A mark is expected exactly when the case names a note: an empty string starts with the 0
        // terminator.
        EXPECT_EQ(field->isMarkedRefused(), *c.note != 0) << c.typed;
        host.leave();
        EXPECT_TRUE(field->note().isEmpty()) << "leaving the field takes the note away";
        EXPECT_FALSE(field->isMarkedRefused());
    }
    EXPECT_TRUE(rangeErrors.isEmpty()) << "a refused character is no range error";

    // Letters alone leave the selected text as it was: nothing read, nothing changed.
    field->setValue(12);
    host.enter(field);
    // setValue(12) signalled a change of its own, so the spy is emptied to count only what the
    // letters cause.
    changed.clear();
    type("abc");
    // The "a" is refused and the "bc" held back, so the selection is never replaced and the masked
    // text stands.
    EXPECT_EQ(field->text(), " 12.00");
    EXPECT_DOUBLE_EQ(field->value(), 12);
    EXPECT_TRUE(changed.isEmpty());
    host.leave();

    // Where no number below 0 is allowed, a minus is no part of one.
    field->setMinimum(0);
    host.enter(field);
    // Without the hold, the 5 after the refused minus would go in and turn a typed -5 into 5.
    type("-5");
    EXPECT_EQ(field->text(), " 12.00") << "the 5 typed on is held back";
    EXPECT_EQ(field->note(), "\"-\" refused: the figure cannot be negative");
    EXPECT_TRUE(rangeErrors.isEmpty());
}

TEST_F(NumericEntryTest, ARefusedKeystrokeLeavesTheCaretAndMarksTheField) {
    // The note's label takes its name from this one, and the search below depends on it.
    field->setObjectName("numSalRemun");
    // A narrow field in a wide window leaves room for the note at its side.
    field->setFixedWidth(120);
    host.resize(500, 200);
    // Taken before any refusal, to prove at the end that leaving brings the same colour back.
    const QColor plain = field->palette().color(QPalette::Base);
    type("45000");
    field->setCursorPosition(2);
    QTest::keyClicks(field, "x");
    EXPECT_EQ(field->text(), "45000");
    EXPECT_EQ(field->cursorPosition(), 2) << "the caret stays where it was";
    EXPECT_TRUE(field->isMarkedRefused());
    EXPECT_EQ(field->palette().color(QPalette::Base), FieldNote::markColour());

    // The note is a label beside the field, on the field's window, named after the field.
    auto* note = host.findChild<QLabel*>("numSalRemunNote");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "\"x\" refused: digits and one decimal comma or point only");
    EXPECT_FALSE(note->geometry().intersects(field->geometry())) << "beside, not over it";

    // What is typed on after the refusal is held back; another key ends the hold, and the
    // note stays until the field is left.
    QTest::keyClicks(field, "1");
    EXPECT_EQ(field->text(), "45000");
    // Right moves the caret from 2 to 3, so the next 1 lands after "450" and gives 450100.
    QTest::keyClick(field, Qt::Key_Right);
    QTest::keyClicks(field, "1");
    EXPECT_EQ(field->text(), "450100");
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(field->isMarkedRefused());
    // A second refusal starts a new hold for the click to end. Where the click puts the caret is
    // left open, so the check only counts the 2s, of which the text had none.
    QTest::keyClicks(field, "z");
    field->setCursorPosition(1);
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    QTest::keyClicks(field, "2");
    EXPECT_EQ(field->text().count('2'), 1) << "a click ends the hold too";

    host.leave();
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(field->palette().color(QPalette::Base), plain) << "the mark goes with the note";
}

TEST_F(NumericEntryTest, ReturnJustAfterARefusalTakesTheNoteAndPressesNothing) {
    QSignalSpy returns(field, &QLineEdit::returnPressed);
    // The 3 goes in, the "o" is refused and the zeros are held back. A Return typed on without
    // looking would otherwise act on 3.
    type("3o0000");
    ASSERT_TRUE(field->isMarkedRefused());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(field->isMarkedRefused());
    EXPECT_EQ(returns.count(), 0) << "the first Return only takes the note as seen";
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(returns.count(), 1);
}

TEST_F(NumericEntryTest, AWholeNumberFieldRefusesADecimalSeparator) {
    field->setKind(NumericEntry::Kind::Long);
    for (const char* typed : {"450000.75", "450000,75"}) {
        host.enter(field);
        type(typed);
        EXPECT_EQ(field->text(), "450000") << typed << ": the rand, the cents held back";
        // typed[6] is the separator, as 450000 fills indexes 0 to 5, so one expected note serves
        // both the point and the comma.
        EXPECT_EQ(
            field->note(),
            QStringLiteral("\"%1\" refused: a whole number only, no decimals").arg(QChar(typed[6])))
            << typed;
        host.leave();
    }
    host.enter(field);
    type("12x");
    // A letter gets another wording than a separator, since no decimals are on offer in this
    // field.
    EXPECT_EQ(field->note(), "\"x\" refused: digits only");
}

TEST_F(NumericEntryTest, APasteHoldingACharacterNoNumberHasIsRefusedWhole) {
    field->setValue(7);
    host.enter(field);
    // The note names the first character that cannot belong to the number. In "1,500.00" the comma
    // passes as the decimal separator, so the point is the one refused.
    const struct {
        const char* pasted;
        const char* note;
    } refused[] = {
        {"R 1 500", "\"R\" refused: digits and one decimal comma or point only"},
        {"1,500.00", "\".\" refused: one decimal comma or point only"},
        {"1.500,00", "\",\" refused: one decimal comma or point only"},
        {"4o000", "\"o\" refused: digits and one decimal comma or point only"},
    };
    for (const auto& paste : refused) {
        QApplication::clipboard()->setText(QString::fromLatin1(paste.pasted));
        // The paste would replace everything, so the pasted text is judged by itself and not
        // joined to the 7.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), " 7.00") << paste.pasted;
        EXPECT_DOUBLE_EQ(field->value(), 7) << paste.pasted;
        EXPECT_EQ(field->note(), QString::fromLatin1(paste.note)) << paste.pasted;
    }
    // A paste from the context menu is told once the menu's event is over.
    host.leave();
    // Leaving took the last note away, so the one found below must come from this paste. The
    // clipboard still holds the last text of the loop.
    host.enter(field);
    field->selectAll();
    field->paste();
    QCoreApplication::processEvents();
    EXPECT_EQ(field->note(), QString::fromLatin1(std::end(refused)[-1].note));

    // An amount as it is written here, with thousands spaces (plain or no-break) and the
    // decimal comma, reads whole; the grouped mask's own text reads back.
    for (const char* pasted : {"1 500.50", "1 500,50", "1\u00a0500,50", "1 500.50"}) {
        QApplication::clipboard()->setText(QString::fromUtf8(pasted));
        field->selectAll();
        field->paste();
        EXPECT_DOUBLE_EQ(field->value(), 1500.5) << pasted;
    }
}

TEST_F(NumericEntryTest, AltWithALetterTypesNothing) {
    field->setValue(250);
    host.enter(field);
    // Clears the selection and puts the caret at the end, so a character let through would show as
    // an addition to the text. The 5 is tried as well because without Alt it would be accepted.
    field->end(false);
    QTest::keyClick(field, Qt::Key_D, Qt::AltModifier);
    QTest::keyClick(field, Qt::Key_5, Qt::AltModifier);
    EXPECT_EQ(field->text(), " 250.00");
    EXPECT_DOUBLE_EQ(field->value(), 250);
}

TEST_F(NumericEntryTest, LongFieldRoundsItsValueHalfToEven) {
    field->setKind(NumericEntry::Kind::Long);
    struct Case {
        const char* typed;
        double value;
        const char* shown;
    };
    // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. For -0.4 the shown text must
    // be " 0" without a minus, which the numeric comparison would miss, as -0 equals 0.
    const Case cases[] = {
        {"2.5", 2, " 2"},  {"3.5", 4, " 4"},  {"-2.5", -2, " -2"},
        {"7.49", 7, " 7"}, {"-0.4", 0, " 0"},
    };
    // A decimal typed into a whole-number field is refused; a value the window gives it is
    // rounded half to even.
    for (const auto& c : cases) {
        field->setValue(QString(c.typed).toDouble());
        EXPECT_DOUBLE_EQ(field->value(), c.value) << c.typed;
        EXPECT_EQ(field->text(), c.shown) << c.typed;
    }
    field->setValue(600.5);
    EXPECT_DOUBLE_EQ(field->value(), 600);
}

TEST_F(NumericEntryTest, SetValueShowsTheMaskAndSignalsOnlyAChange) {
    field->setValue(1234567.891);
    field->setMask(DisplayMask::Grid);
    EXPECT_EQ(field->text(), "1 234 567.89");
    // The new mask changed the text but not the value, so the only signal is the one from
    // setValue().
    EXPECT_EQ(changed.count(), 1);
    field->setValue(1234567.891);
    EXPECT_EQ(changed.count(), 1);
    // The third decimal is lost in the text: value() was given .891, the mask shows .89.
    EXPECT_DOUBLE_EQ(field->textValue(), 1234567.89) << "the masked text reads back";

    field->setMaximum(100);
    EXPECT_DOUBLE_EQ(field->value(), 100) << "a new limit brings the value within it";
    // NaN compares false with both limits, so a plain range check would not catch it; the field
    // takes 0 instead.
    field->setValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(field->value(), 0);
    EXPECT_FALSE(field->text().contains("nan", Qt::CaseInsensitive));
}

TEST_F(NumericEntryTest, ResultFieldIsReadOnlyGreyAndOutOfTheTabOrder) {
    const QColor normal = field->palette().color(QPalette::Base);
    field->setResultField(true);
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_FALSE(field->focusPolicy() & Qt::TabFocus);
    const QColor grey = field->palette().color(QPalette::Base);
    EXPECT_NE(grey, normal);

    // The highlight lies over the grey of a result field. An invalid QColor takes it off again and
    // uncovers the grey, not the normal colour.
    field->setHighlight(Qt::yellow);
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::yellow));
    field->setHighlight(QColor());
    EXPECT_EQ(field->palette().color(QPalette::Base), grey);

    field->setResultField(false);
    EXPECT_FALSE(field->isReadOnly());
    EXPECT_TRUE(field->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(field->palette().color(QPalette::Base), normal);
    EXPECT_TRUE(field->alignment() & Qt::AlignRight);
}

TEST_F(NumericEntryTest, FocusTakenByAMessageBoxIsNoLeave) {
    field->setMaximum(50);
    // The window answers the range event the usual way: a modal box, then the focus back.
    bool boxTookTheFocus = false;
    // This handler runs while the keystroke that raised the error is still being handled, so the
    // box opens and closes in the middle of type().
    QObject::connect(field, &NumericEntry::rangeError, field, [this, &boxTookTheFocus] {
        QDialog box(&host);
        box.setModal(true);
        // exec() blocks in an event loop of its own, so the box must be closed by a timer started
        // beforehand. The flag proves that the field really lost the focus; otherwise the check on
        // leaves would show nothing.
        QTimer::singleShot(50, &box, [&] {
            boxTookTheFocus = !field->hasFocus();
            box.accept();
        });
        box.exec();
        QApplication::setActiveWindow(&host); // as the window manager does when the box closes
        field->setFocus();
    });
    type("60");
    EXPECT_TRUE(boxTookTheFocus);
    EXPECT_EQ(rangeErrors.count(), 1);
    EXPECT_EQ(leaves.count(), 0);
    EXPECT_EQ(field->text(), "6") << "the user is still editing the field, the 0 refused";
    EXPECT_TRUE(field->hasFocus());
    // An ordinary leave afterwards still counts once and brings the mask.
    host.leave();
    EXPECT_EQ(leaves.count(), 1);
    EXPECT_EQ(field->text(), " 6.00");
}

TEST(NumericEntryKeys, EnterReachesTheDefaultButton) {
    QDialog window;
    auto* field = new NumericEntry(&window);
    auto* calculate = new QPushButton("&Calculate", &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(calculate);
    calculate->setDefault(true);
    window.show();
    QApplication::setActiveWindow(&window);
    // The focus only takes effect in an active window, so the test waits for that before it goes
    // on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    field->selectAll();

    QSignalSpy clicked(calculate, &QPushButton::clicked);
    QTest::keyClicks(field, "12");
    // No character was refused, so there is no note to take as seen and the first Return goes
    // through to the dialog's default button.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_DOUBLE_EQ(field->value(), 12);
}

TEST(NumericEntryHidden, HidingThePanelOfAFieldBeingEditedIsNoLeave) {
    // A panel (or a child window) closing takes the focus from the field: nobody left it.
    FocusHost host;
    auto* panel = new QWidget;
    auto* field = new NumericEntry(panel);
    // The host places the panel, not the field, so the focus has to be moved to the field inside
    // it.
    host.place(panel);
    QSignalSpy leaves(field, &NumericEntry::left);
    ASSERT_TRUE(host.enter(field));
    QTest::keyClicks(field, "30");
    panel->hide();
    EXPECT_FALSE(field->hasFocus());
    // The focus is gone but no leave is signalled, and the typed 30 is kept.
    EXPECT_TRUE(leaves.isEmpty());
    EXPECT_DOUBLE_EQ(field->value(), 30);
}
