// A small window built from a table of rows: what the table promises is what the window does.
#include "kit/RowGrid.h"
#include "common/DaySerial.h"
#include "controls/DateEntry.h"
#include "controls/NumericEntry.h"
#include "kit/CalculatorRow.h"
#include "kit/CalculatorWindow.h"
#include "support/ProgramFixture.h"

#include <QGridLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

/// Age, salary, its double as a result, a start date, a bonus of at most R1 000 and a rate of
/// at most 50 %; a salary above R1 000 is refused.
class SmallWindow : public CalculatorWindow {
public:
    short age = 0;
    double salary = 0;
    double doubled = 0;
    int start = 0;
    double bonus = 0;
    double rate = 0;
    QGridLayout* grid = new QGridLayout;

    explicit SmallWindow(CalculatorContext& context)
        : CalculatorWindow(context, {"frmSmall", "Small", "Small"}, nullptr) {
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        RowGrid rows(*this, grid, 100);
        rows.add(
            {CalculatorRow::count("Age", "numAge", age),
             CalculatorRow::wholeRand("Salary", "numSalary", salary),
             CalculatorRow::result("Salary twice", "numTwice", DisplayMask::TwoDecimals, doubled),
             CalculatorRow::date("Start date", "dtStart", start),
             CalculatorRow::randAndCents("Bonus", "numBonus", bonus).within(0, 1000),
             CalculatorRow::percentage("Rate", "numRate", rate, 0, 50).between(":", "% p.a.")});
        layout->addLayout(makeCommandRow({Command::Ok, Command::Calculate}));
        applyRowOrder();
    }

    void calculateCommand() override {
        if (salary > 1000) {
            clearResults();
            return;
        }
        doubled = 2 * salary;
        showDeclaredResults();
    }
};

struct RowGridTest : ProgramFixture {
    RowGridTest() : ProgramFixture(MainWindow::None) {}
    std::unique_ptr<SmallWindow> form;
    void SetUp() override {
        ProgramFixture::SetUp();
        form = std::make_unique<SmallWindow>(context);
        showActive(form.get());
    }
    /// The text of the widget at a cell of the grid (empty when none or no label).
    QString cellText(int row, int column) const {
        QLayoutItem* item = form->grid->itemAtPosition(row, column);
        const auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        return label ? label->text() : QString();
    }
};

} // namespace

TEST_F(RowGridTest, EachRowHasItsLabelItsRandAndItsNamedFieldInTableOrder) {
    struct Row {
        const char* label;
        const char* before;
        const char* name;
        const char* after;
        bool result;
    };
    const Row rows[] = {{"Age", "", "numAge", "", false},
                        {"Salary", "R", "numSalary", "", false},
                        {"Salary twice", "R", "numTwice", "", true},
                        {"Start date", "", "dtStart", "", false},
                        {"Bonus", "R", "numBonus", "", false},
                        {"Rate", ":", "numRate", "% p.a.", false}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(cellText(i, 0), rows[i].label);
        EXPECT_EQ(cellText(i, 1), rows[i].before);
        EXPECT_EQ(cellText(i, 3), rows[i].after);
        QLayoutItem* item = form->grid->itemAtPosition(i, 2);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->widget()->objectName(), rows[i].name);
        EXPECT_EQ(qobject_cast<QLabel*>(form->grid->itemAtPosition(i, 0)->widget())->buddy(),
                  item->widget());
        if (auto* field = qobject_cast<NumericEntry*>(item->widget())) {
            EXPECT_EQ(field->isResultField(), rows[i].result);
        }
    }
}

TEST_F(RowGridTest, TabFollowsTheTableAndSkipsTheResult) {
    number(form.get(), "numAge")->setFocus(Qt::TabFocusReason);
    QStringList reached{focusName()};
    for (int i = 0; i < 5; ++i) {
        press(Qt::Key_Tab);
        reached << focusName();
    }
    EXPECT_EQ(reached,
              QStringList({"numAge", "numSalary", "dtStart", "numBonus", "numRate", "cmdOk"}));
}

TEST_F(RowGridTest, LimitsAreRefusedAtTheKeystroke) {
    struct Case {
        const char* field;
        const char* typed;
        const char* shown;
        double mirrored;
    };
    const Case cases[] = {
        {"numAge", "-4", " 0", 0},             // no minus below 0 (and the 4 held back)
        {"numAge", "40000", "4000", 4000},     // no count above 32 767
        {"numBonus", "1000.5", "1000.", 1000}, // a limit of R1 000
        {"numSalary", "12a3", "12", 12},       // a letter is no part of a number, nor what follows
        {"numRate", "55.5", "5.5", 5.5},       // no rate above 50 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        type(form.get(), c.field, c.typed);
        EXPECT_EQ(number(form.get(), c.field)->text(), c.shown);
    }
    EXPECT_EQ(form->age, 4000);
    EXPECT_EQ(form->bonus, 1000);
    EXPECT_EQ(form->salary, 12);
    EXPECT_EQ(form->rate, 5.5);
}

TEST_F(RowGridTest, TheMirrorReceivesEachTypedValueAndEachAcceptedDate) {
    type(form.get(), "numSalary", "250");
    EXPECT_EQ(form->salary, 250);
    type(form.get(), "dtStart", "01/03/2022");
    ASSERT_TRUE(date(form.get(), "dtStart")->commitText());
    EXPECT_EQ(form->start, DaySerial::fromYmd(2022, 3, 1));
}

TEST_F(RowGridTest, AResultShowsItsFigureAndIsEmptiedByARefusal) {
    type(form.get(), "numSalary", "400");
    click(form.get(), "cmdCalculate");
    EXPECT_EQ(number(form.get(), "numTwice")->text(), " 800.00");
    type(form.get(), "numSalary", "4000");
    click(form.get(), "cmdCalculate");
    EXPECT_EQ(valueOf(form.get(), "numTwice"), 0);
}
