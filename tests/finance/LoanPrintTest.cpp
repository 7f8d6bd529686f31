/*
 * Checks what LoanPrint prepares for a printout: the report file and preview title, the record of
 * the loan's figures, and the schedule rows. The mode and an optional amortisation kind choose the
 * report, and the same kind decides whether the record ends in a YearMon field and whether there
 * are rows. LoanPrint::printout brings these parts together, or gives no value when the principal,
 * period or repayment is 0. Records are lists of named variant values, which the two helpers below
 * read.
 */
#include "finance/LoanPrint.h"
#include "finance/LoanFormulas.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Points into the record itself, so the record must outlive the result. The nullptr for an unknown
// name lets a test assert that a field is absent.
const PrintField* field(const PrintRecord& record, const std::string& name) {
    for (const PrintField& f : record)
        if (f.name == name)
            return &f;
    return nullptr;
}

// Keeps the record's order, so comparing the result with a list checks the order of the fields as
// well as their presence.
std::vector<std::string> names(const PrintRecord& record) {
    std::vector<std::string> result;
    for (const PrintField& f : record)
        result.push_back(f.name);
    return result;
}

// 25 months make two full years and one month over, which gives the annual schedule a part year to
// show. The repayment is left unrounded.
const LoanFigures kLoan{100000, 25, 10, LoanFormulas::RPAYMENT(100000, 25, 10)};

TEST(LoanPrint, EachModeHasItsReportFilesAndTitles) {
    struct Case {
        LoanMode mode;
        const char* plain;
        const char* withAmortisation;
        const char* annualTitleStart;
        const char* monthlyTitleStart;
    };
    const Case cases[] = {
        {LoanMode::MonthlyRepayment, "Lonrepa.rpt", "LonrepaA.rpt",
         "Annual repayment of Loan with Amortisation - ",
         "Annual repayment of Loan with Monthly Amortisation - "},
        {LoanMode::PrincipalAmount, "LonPrAm.rpt", "LonPrAmA.rpt",
         "Principal calculation of Loan with Annual Amortisation - ",
         "Principal calculation of Loan with Monthly Amortisation - "},
        {LoanMode::RepaymentPeriod, "LonRPer.rpt", "LonRPerA.rpt",
         "Repayment period calculation of Loan with Annual Amortisation - ",
         "Repayment period calculation of Loan with Monthly Amortisation - "},
        {LoanMode::InterestRate, "LonInRt.rpt", "LonInRtA.rpt",
         "Interest rate calculation of Loan with Annual Amortisation - ",
         "Interest rate calculation of Loan with Monthly Amortisation - "},
    };
    const std::string tail = "To export printout click on the suitcase button or goto Help";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        // Without an amortisation kind the report is the plain one and has no preview title.
        const ReportTarget plain = LoanPrint::report(c.mode, std::nullopt);
        EXPECT_STREQ(plain.reportFile, c.plain);
        EXPECT_EQ(plain.previewTitle, nullptr);
        const ReportTarget annual = LoanPrint::report(c.mode, AmortisationKind::Annual);
        const ReportTarget monthly = LoanPrint::report(c.mode, AmortisationKind::Monthly);
        // Both kinds share one report file per mode; only the title tells annual from monthly.
        EXPECT_STREQ(annual.reportFile, c.withAmortisation);
        EXPECT_STREQ(monthly.reportFile, c.withAmortisation);
        // The std::string on the right makes this a comparison of text rather than of pointers.
        EXPECT_EQ(annual.previewTitle, std::string(c.annualTitleStart) + tail);
        EXPECT_EQ(monthly.previewTitle, std::string(c.monthlyTitleStart) + tail);
        EXPECT_TRUE(annual.titleOnBothDestinations);
    }
}

TEST(LoanPrint, TheLoansRecordHoldsTheFiguresAndTheTotalsOnlyWhenShown) {
    const PrintRecord shown =
        LoanPrint::loanRecord(LoanMode::RepaymentPeriod, kLoan, true, std::nullopt);
    EXPECT_EQ(names(shown),
              (std::vector<std::string>{"Heading", "Num1", "Num2", "Num3", "Num4", "FinText1",
                                        "FinText1A", "FinNum1", "FinText2", "FinNum2"}));
    EXPECT_EQ(std::get<std::string>(field(shown, "Heading")->value), "Repayment period");
    EXPECT_EQ(std::get<double>(field(shown, "Num4")->value), kLoan.repayment);
    EXPECT_EQ(std::get<std::string>(field(shown, "FinText1")->value), "Total Interest");
    EXPECT_EQ(std::get<std::string>(field(shown, "FinText1A")->value), ": R");
    // Total interest is what the 25 repayments add up to, less the 100000 borrowed.
    EXPECT_DOUBLE_EQ(std::get<double>(field(shown, "FinNum1")->value),
                     kLoan.repayment * 25 - 100000);
    EXPECT_EQ(std::get<std::string>(field(shown, "FinText2")->value), "Total Repayments");
    EXPECT_DOUBLE_EQ(std::get<double>(field(shown, "FinNum2")->value), kLoan.repayment * 25);

    const PrintRecord hidden =
        LoanPrint::loanRecord(LoanMode::MonthlyRepayment, kLoan, false, AmortisationKind::Monthly);
    // Hidden totals keep their fields, with empty texts and zero numbers, so the record has the
    // same names whether or not they are shown.
    for (const char* text : {"FinText1", "FinText1A", "FinText2"})
        EXPECT_EQ(std::get<std::string>(field(hidden, text)->value), "");
    for (const char* number : {"FinNum1", "FinNum2"})
        EXPECT_EQ(std::get<double>(field(hidden, number)->value), 0);
    // With an amortisation kind, YearMon follows the totals as the last field.
    EXPECT_EQ(std::get<std::string>(hidden.back().value), "Month");
    EXPECT_EQ(hidden.back().name, "YearMon");
}

TEST(LoanPrint, APrintoutWithAmortisationCarriesTheScheduleRows) {
    const auto annual =
        LoanPrint::printout(LoanMode::MonthlyRepayment, kLoan, false, AmortisationKind::Annual);
    ASSERT_TRUE(annual.has_value());
    // 25 months fall into years of 12, 12 and 1, hence three rows.
    ASSERT_EQ(annual->amortRows.size(), 3u);
    const PrintRecord& partYear = annual->amortRows.back();
    // std::get throws when the variant holds another type, so this also checks that the year is
    // stored as a short.
    EXPECT_EQ(std::get<short>(field(partYear, "Year")->value), 3);
    EXPECT_EQ(std::get<double>(field(partYear, "Required")->value), 0);
    EXPECT_STREQ(annual->report.reportFile, "LonrepaA.rpt");

    const auto monthly =
        LoanPrint::printout(LoanMode::MonthlyRepayment, kLoan, false, AmortisationKind::Monthly);
    // The monthly schedule has one row for each of the 25 months.
    ASSERT_EQ(monthly->amortRows.size(), 25u);
    EXPECT_EQ(names(monthly->amortRows[0]),
              (std::vector<std::string>{"Year", "Capital", "Interest", "Required"}));

    const auto plain = LoanPrint::printout(LoanMode::MonthlyRepayment, kLoan, true, std::nullopt);
    EXPECT_TRUE(plain->amortRows.empty());
    EXPECT_EQ(field(plain->loanRecord, "YearMon"), nullptr);
}

TEST(LoanPrint, NothingIsPrintedWithoutAPrincipalPeriodOrRepayment) {
    // Only the rate is cleared. The repayment stays the one worked out at 10 %, so the three
    // figures zeroed in turn below are all still present here.
    LoanFigures withoutInterest = kLoan;
    withoutInterest.rate = 0;
    EXPECT_TRUE(LoanPrint::printout(LoanMode::MonthlyRepayment, withoutInterest, true, std::nullopt)
                    .has_value())
        << "a loan without interest is a loan";
    // Each pass clears one figure, through a pointer to member, on a fresh copy of the loan, so a
    // refusal can only come from that figure.
    for (double LoanFigures::*figure :
         {&LoanFigures::principal, &LoanFigures::period, &LoanFigures::repayment}) {
        LoanFigures loan = kLoan;
        loan.*figure = 0;
        EXPECT_FALSE(
            LoanPrint::printout(LoanMode::MonthlyRepayment, loan, true, std::nullopt).has_value());
    }
}

} // namespace
