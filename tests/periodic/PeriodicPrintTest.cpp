/*
 * Feeds small inputs through the annual, monthly and short period checks, builds the print record
 * from each input and its result, and compares the record with the expected field names, order,
 * wording and values. A record is a sequence of name and value pairs in which a value holds one of
 * several types, so the tests check the stored type as well as the amount. The helpers at the top
 * read a record by name or reduce it to its names. The last tests cover an unknown language and
 * the fixed table, report and title of a pay period.
 */
#include "periodic/PeriodicPrint.h"
#include "periodic/AnnualCheck.h"
#include "periodic/MonthlyCheck.h"
#include "periodic/ShortPeriodCheck.h"

#include "CheckTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Keeps the record's own order and repeats a name that occurs twice. Comparing the list with an
// expected one therefore catches a missing, extra, doubled or moved field in one go.
std::vector<std::string> namesOf(const PrintRecord& record) {
    std::vector<std::string> names;
    for (const PrintField& field : record)
        names.push_back(field.name);
    return names;
}

// Searches from the front, so the first field of that name wins. The reference points into the
// record, which must outlive it; the tests keep their records in local variables for that reason.
const PrintField::Value& valueOf(const PrintRecord& record, const std::string& name) {
    for (const PrintField& field : record) {
        if (field.name == name)
            return field.value;
    }
    // Marks the test as failed but lets it run on. A fatal assertion could not be used here,
    // because those return without a value and this function has to return one.
    ADD_FAILURE() << "no field " << name;
    // Static, so that the reference handed back for a missing field is still valid after the
    // return.
    static const PrintField::Value kNone;
    return kNone;
}

// A field that holds a number comes back as "<not text>" instead of making std::get throw, so a
// wrong type shows up as a readable text mismatch.
std::string textOf(const PrintRecord& record, const std::string& name) {
    const auto& value = valueOf(record, name);
    return std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "<not text>";
}

// The fields every record begins with, up to the commissions.
const std::vector<std::string> kHead{"TypeAM", "Employee", "Age",     "AgeNum",
                                     "Sal",    "SalNum",   "DirFees", "DirFeesNum"};

// Takes the first list by value and extends that copy, so the shared head of eight names stays
// unchanged for the other tests that start from it.
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The amounts differ from one another, so a figure written into the wrong field does not match by
// chance. What is not set here keeps the default of the input type.
AnnualCheckInput annualInput() {
    AnnualCheckInput input;
    input.pay.age = 40;
    input.pay.salary = 500000;
    input.pay.travelAllowance = 12000;
    input.pay.employerMedical = 24000;
    input.beneficiariesByMonth.fill(2);
    // The arguments are day, month, year: the record shows this date as 01/09/2022. With the end
    // date left alone the period runs to 28/02/2023, which is six months.
    input.startDate = CheckTestSupport::date(1, 9, 2022);
    // Comes back unchanged as the integer field MedAidBensnum, so 7 is the value to look for
    // there.
    input.medAidContributionDeduction = 7;
    return input;
}

} // namespace

// Checks the complete field list first and then a sample of the values, with at least one of each
// type the annual record stores.
TEST(AnnualPrintRecord, EveryFieldInOrder) {
    const AnnualCheckInput input = annualInput();
    const AnnualCheckResult result = AnnualCheck{}.calculate(input, PeriodicSetup{}).result();
    // The record needs both objects: entered figures such as the age come from the input, while
    // the tax figures are compared with the result.
    const PrintRecord record =
        PeriodicPrint::annualRecord(input, result, "Jo Ndlovu", PrintLanguage::English);
    // The comparison is case sensitive, and the names mix "Num" and "num", as in TaxCredit
    // followed by Taxcreditnum. The months run from 3 to 12 and then 1 and 2, a tax year from
    // March to February, with the twelve labels first and the twelve counts after them. A tidier
    // spelling or a calendar order would fail.
    const std::vector<std::string> expected = join(kHead, {"Bonus",
                                                           "BonusNum",
                                                           "TravAll",
                                                           "RecBefNum",
                                                           "MedExp",
                                                           "MedExpNum",
                                                           "PenCont",
                                                           "PenContNum",
                                                           "RACont",
                                                           "RAContNum",
                                                           "SDate",
                                                           "SDateNum",
                                                           "EDate",
                                                           "EDateNum",
                                                           "SITE",
                                                           "SITENum",
                                                           "PAYE",
                                                           "PAYENum",
                                                           "Taxliability",
                                                           "Taxliabilitynum",
                                                           "TaxCredit",
                                                           "Taxcreditnum",
                                                           "TaxCreditCons",
                                                           "TaxcreditnumCons",
                                                           "NumOFBens",
                                                           "EmpERMedAidCont",
                                                           "EmpERMedAidContnum",
                                                           "EmpEEMedAidCont",
                                                           "EmpEEMedAidContnum",
                                                           "AnnCalcBens3",
                                                           "AnnCalcBens4",
                                                           "AnnCalcBens5",
                                                           "AnnCalcBens6",
                                                           "AnnCalcBens7",
                                                           "AnnCalcBens8",
                                                           "AnnCalcBens9",
                                                           "AnnCalcBens10",
                                                           "AnnCalcBens11",
                                                           "AnnCalcBens12",
                                                           "AnnCalcBens1",
                                                           "AnnCalcBens2",
                                                           "AnnCalcBens3num",
                                                           "AnnCalcBens4num",
                                                           "AnnCalcBens5num",
                                                           "AnnCalcBens6num",
                                                           "AnnCalcBens7num",
                                                           "AnnCalcBens8num",
                                                           "AnnCalcBens9num",
                                                           "AnnCalcBens10num",
                                                           "AnnCalcBens11num",
                                                           "AnnCalcBens12num",
                                                           "AnnCalcBens1num",
                                                           "AnnCalcBens2num",
                                                           "MedAidBens",
                                                           "MedAidBensnum",
                                                           "TOTAL",
                                                           "TotalNum",
                                                           "EOE"});
    // Vector equality covers length, order and spelling together, so a new field in the annual
    // record has to be added to the list above at its exact position.
    EXPECT_EQ(namesOf(record), expected);

    EXPECT_EQ(textOf(record, "TypeAM"), "Annual Check");
    // The English line starts with a blank before "For"; the Afrikaans one has no such blank.
    EXPECT_EQ(textOf(record, "Employee"), " For : Jo Ndlovu");
    EXPECT_EQ(textOf(record, "SDateNum"), "01/09/2022");
    EXPECT_EQ(textOf(record, "EDateNum"), "28/02/2023");
    // The blank after "Apr" belongs to the expected text, as does the one that ends the PenCont
    // label below. Trimming either would fail the comparison.
    EXPECT_EQ(textOf(record, "AnnCalcBens4"), "Apr ");
    EXPECT_EQ(textOf(record, "PenCont"), "Employer's R/Fund contributions ");
    // Asking for short checks the type too, since std::get throws std::bad_variant_access when
    // another type is stored. AgeNum is a short, MedAidBensnum an int, and the amounts below are
    // doubles.
    EXPECT_EQ(std::get<short>(valueOf(record, "AgeNum")), 40);
    EXPECT_EQ(std::get<int>(valueOf(record, "MedAidBensnum")), 7);
    // In the annual record this field carries the travel allowance, here 12 000, and follows the
    // TravAll label.
    EXPECT_DOUBLE_EQ(std::get<double>(valueOf(record, "RecBefNum")), 12000);
    // A zero amount that is still a double: medical expenses do not switch to a short at 0 as the
    // total does. The employer's medical contribution of 24 000 does not show up here either.
    EXPECT_DOUBLE_EQ(std::get<double>(valueOf(record, "MedExpNum")), 0);
    // Compared with the calculated result instead of a fixed figure, so this test checks the
    // copying and not the tax. Reading a double works because a salary of 500 000 leaves tax to
    // pay; a total of 0 would be stored as a short.
    EXPECT_DOUBLE_EQ(std::get<double>(valueOf(record, "TotalNum")), result.totalTaxDeduction);
    EXPECT_DOUBLE_EQ(std::get<double>(valueOf(record, "PAYENum")), result.paye);
    // The counts come from the inputs as they stand: the uncovered months still read 2 here.
    EXPECT_EQ(std::get<short>(valueOf(record, "AnnCalcBens3num")), 2);
}

// Takes samples of the Afrikaans wording, using the same input as the English test so that the
// language is what changes.
TEST(AnnualPrintRecord, AfrikaansWording) {
    const AnnualCheckInput input = annualInput();
    const AnnualCheckResult result = AnnualCheck{}.calculate(input, PeriodicSetup{}).result();
    const PrintRecord record =
        PeriodicPrint::annualRecord(input, result, "Thandi", PrintLanguage::Afrikaans);
    EXPECT_EQ(textOf(record, "TypeAM"), "Jaarlikse Inkomste");
    EXPECT_EQ(textOf(record, "Employee"), "Vir : Thandi");
    // Mei and Okt are the two month labels that differ from the English ones, so they show that
    // the month names follow the language.
    EXPECT_EQ(textOf(record, "AnnCalcBens5"), "Mei");
    EXPECT_EQ(textOf(record, "AnnCalcBens10"), "Okt");
    EXPECT_EQ(textOf(record, "SITE"), "SIBW");
    EXPECT_EQ(textOf(record, "PAYE"), "LBS");
    EXPECT_EQ(textOf(record, "TOTAL"), "Totaal");
    EXPECT_EQ(textOf(record, "EOE"), "(B.& F.W.)");
}

// Covers the type switch at zero: the total and PAYE become a short 0 when nothing is due, while
// other tax figures stay doubles. Code that reads these fields has to accept both types.
TEST(AnnualPrintRecord, ZeroDeductionsAreWrittenAsIntegers) {
    AnnualCheckInput input;
    // At 18 % a salary of 50 000 carries 9 000 of tax, which is less than the 16 425 rebate, so
    // the total comes to 0.
    input.pay.salary = 50000;
    const AnnualCheckResult result = AnnualCheck{}.calculate(input, PeriodicSetup{}).result();
    // The name is a single blank, not an empty string, which shows that a blank name counts as no
    // name.
    const PrintRecord record =
        PeriodicPrint::annualRecord(input, result, " ", PrintLanguage::English);
    EXPECT_EQ(textOf(record, "Employee"), "") << "without a name there is no \"For :\" line";
    // Must be a fatal assertion, because the std::get on the next line would throw if the total
    // were a double.
    ASSERT_TRUE(std::holds_alternative<short>(valueOf(record, "TotalNum")));
    EXPECT_EQ(std::get<short>(valueOf(record, "TotalNum")), 0);
    ASSERT_TRUE(std::holds_alternative<short>(valueOf(record, "PAYENum")));
    // The tax liability itself stays a double, even at 0.
    EXPECT_TRUE(std::holds_alternative<double>(valueOf(record, "Taxliabilitynum")));
    // SITENum keeps its double as well, so the switch to a short does not apply to all the tax
    // fields of the record.
    EXPECT_TRUE(std::holds_alternative<double>(valueOf(record, "SITENum")));
}

// Uses a salary with a fraction of a cent, so that the rounding of the printed UIF and levy
// amounts becomes visible.
TEST(MonthlyPrintRecord, EveryFieldInOrderWithUifAsShown) {
    MonthlyCheckInput input;
    input.pay.age = 40;
    input.pay.salary = 12345.678;
    // Chosen so that the taxed part is a round figure: 80 % of 1 000 is 800.
    input.pay.travelAllowance = 1000;
    input.beneficiaries = 3;
    const MonthlyCheckResult result = MonthlyCheck{}.calculate(input, PeriodicSetup{}).result();
    const PrintRecord record =
        PeriodicPrint::monthlyRecord(input, result, "A", PrintLanguage::English);
    // Differs from the annual list in more than length. The travel allowance has two figures,
    // TravOne and TravTwo, EOE stands in the middle and not at the end, and the MedAidBens label
    // has no number field of its own. AnnCalcBens3 is the single beneficiary field.
    const std::vector<std::string> expected = join(kHead, {"Bonus",           "BonusNum",
                                                           "TravAll",         "TravOne",
                                                           "TravTwo",         "MedExp",
                                                           "MedExpNum",       "PenCont",
                                                           "PenContNum",      "RACont",
                                                           "RAContNum",       "SDate",
                                                           "SDateNum",        "EDate",
                                                           "EDateNum",        "UIFEMPE",
                                                           "UIFEMPENum",      "UIFEMPR",
                                                           "UIFEMPRNum",      "SDL",
                                                           "SDLNum",          "EOE",
                                                           "Taxliability",    "Taxliabilitynum",
                                                           "TaxCredit",       "Taxcreditnum",
                                                           "TaxCreditCons",   "TaxcreditnumCons",
                                                           "EmpERMedAidCont", "EmpERMedAidContnum",
                                                           "EmpEEMedAidCont", "EmpEEMedAidContnum",
                                                           "AnnCalcBens3",    "AnnCalcBens3num",
                                                           "MedAidBens",      "TOTAL",
                                                           "TotalNum"});
    EXPECT_EQ(namesOf(record), expected);
    EXPECT_EQ(textOf(record, "TypeAM"), "Monthly Check");
    // Shorter than the annual label, which adds "received", and it ends in a blank that the
    // comparison includes.
    EXPECT_EQ(textOf(record, "TravAll"), "Travel allowance ");
    // The part of the allowance that counts as income, 80 % of 1 000. The same 800 lifts the UIF
    // base from 12 345.678 to 13 145.678.
    EXPECT_DOUBLE_EQ(std::get<double>(valueOf(record, "TravTwo")), 800);
    // UIF on 13 145.678: 131.45678 shows as 131.46.
    EXPECT_DOUBLE_EQ(std::get<double>(valueOf(record, "UIFEMPENum")), 131.46);
    // The employer's UIF and the levy below give the same amount as the employee's UIF because the
    // default setup charges 1 % of the same base for all three. This test therefore can't tell the
    // three apart; the names and order above do that.
    EXPECT_DOUBLE_EQ(std::get<double>(valueOf(record, "UIFEMPRNum")), 131.46);
    EXPECT_DOUBLE_EQ(std::get<double>(valueOf(record, "SDLNum")), 131.46);
    // The monthly record uses the name AnnCalcBens3 for its one beneficiary count. In the annual
    // record the same name belongs to March.
    EXPECT_EQ(std::get<short>(valueOf(record, "AnnCalcBens3num")), 3);
    EXPECT_EQ(textOf(record, "AnnCalcBens3"), "Medical aid fund beneficiaries");
    // The input sets no dates, so this is the end of the default period.
    EXPECT_EQ(textOf(record, "EDateNum"), "31/03/2022");
}

// Uses an input with nothing filled in, since the wording does not depend on the amounts.
TEST(MonthlyPrintRecord, AfrikaansWording) {
    MonthlyCheckInput input;
    const MonthlyCheckResult result = MonthlyCheck{}.calculate(input, PeriodicSetup{}).result();
    const PrintRecord record =
        PeriodicPrint::monthlyRecord(input, result, "Piet", PrintLanguage::Afrikaans);
    EXPECT_EQ(textOf(record, "TypeAM"), "Maandelikse Inkomste");
    EXPECT_EQ(textOf(record, "Employee"), "Vir : Piet");
    // The annual record has "Reistoelae ontvang" here, and its total reads "Totaal" without
    // "belasting". The wording goes with the kind of record as well as with the language.
    EXPECT_EQ(textOf(record, "TravAll"), "Reistoelae ");
    EXPECT_EQ(textOf(record, "UIFEMPE"), "U.I.F. bydrae werknemer");
    EXPECT_EQ(textOf(record, "TOTAL"), "Totaal belasting");
    EXPECT_EQ(textOf(record, "EOE"), "(B.& F.W.)");
    // Reads as a short because the empty input leaves no tax: the monthly total follows the same
    // rule at zero as the annual one.
    EXPECT_EQ(std::get<short>(valueOf(record, "TotalNum")), 0);
}

// Runs both period lengths in both languages against one list of names. The field order must not
// depend on the period or the language; the texts may.
TEST(ShortPeriodPrintRecord, WeekAndFortnightShareTheTableWithTheirOwnWording) {
    // Its order is not the monthly one: the travel allowance comes before the bonus and has one
    // figure, RecBefNum, and the tax credits stand near the end. With the eight head fields the
    // list has 44 names.
    const std::vector<std::string> expected = join(kHead, {"TravAll",
                                                           "RecBefNum",
                                                           "Bonus",
                                                           "BonusNum",
                                                           "MedExp",
                                                           "MedExpNum",
                                                           "PenCont",
                                                           "PenContNum",
                                                           "RACont",
                                                           "RAContNum",
                                                           "SDate",
                                                           "SDateNum",
                                                           "EDate",
                                                           "EDateNum",
                                                           "UIFEMPE",
                                                           "UIFEMPENum",
                                                           "UIFEMPR",
                                                           "UIFEMPRNum",
                                                           "SDL",
                                                           "SDLNum",
                                                           "EOE",
                                                           "Taxliability",
                                                           "Taxliabilitynum",
                                                           "EmpERMedAidCont",
                                                           "EmpERMedAidContnum",
                                                           "EmpEEMedAidCont",
                                                           "EmpEEMedAidContnum",
                                                           "AnnCalcBens3",
                                                           "AnnCalcBens3num",
                                                           "MedAidBens",
                                                           "TaxCredit",
                                                           "Taxcreditnum",
                                                           "TaxCreditCons",
                                                           "TaxcreditnumCons",
                                                           "TOTAL",
                                                           "TotalNum"});
    // One row per record to build. The last two texts belong to SDate and EDate, which label day
    // counts in these records and not dates.
    const struct {
        PayPeriod period;
        PrintLanguage language;
        const char* type;
        const char* travel;
        const char* normal;
        const char* current;
    } cases[] = {
        {PayPeriod::Fortnight, PrintLanguage::English, "Fortnightly Check", "Travel allowance ",
         "Normal fortnight", "This fortnight"},
        {PayPeriod::Fortnight, PrintLanguage::Afrikaans, "Twee Weeklikse Inkomste",
         "Reistoelae ontvang", "Normale twee weke", "Hierdie twee weke"},
        {PayPeriod::Week, PrintLanguage::English, "Weekly Check", "Travel allowance ",
         "Normal work week", "This work week"},
        {PayPeriod::Week, PrintLanguage::Afrikaans, "Weeklikse Inkomste", "Reistoelae ontvang",
         "Normale werk week", "Hierdie werk week"},
    };
    for (const auto& c : cases) {
        // Sets both day counts to the full period, 14 for a fortnight and 7 for a week, which the
        // subtraction below relies on.
        ShortPeriodCheckInput input = ShortPeriodCheckInput::loadValues(c.period);
        input.pay.salary = 10000;
        // Gives 12 of 14 and 5 of 7 days, so that swapped day counts would be noticed. The change
        // has to go downwards, because a period longer than the normal one is refused.
        input.periodDays -= 2;
        // The check and the record must be given the same period; the input was loaded for it too.
        const ShortPeriodCheckResult result =
            ShortPeriodCheck{c.period}.calculate(input, PeriodicSetup{}).result();
        const PrintRecord record =
            PeriodicPrint::shortPeriodRecord(c.period, input, result, "", c.language);
        // The type text is added to the message because all four cases run in one loop, and the
        // name list alone would not tell which one failed.
        EXPECT_EQ(namesOf(record), expected) << c.type;
        EXPECT_EQ(textOf(record, "TypeAM"), c.type);
        EXPECT_EQ(textOf(record, "TravAll"), c.travel);
        EXPECT_EQ(textOf(record, "SDate"), c.normal);
        EXPECT_EQ(textOf(record, "EDate"), c.current);
        // The day counts are stored as text although the field names end in "Num", hence the
        // comparison with std::to_string.
        EXPECT_EQ(textOf(record, "SDateNum"), std::to_string(input.normalDays));
        EXPECT_EQ(textOf(record, "EDateNum"), std::to_string(input.periodDays));
        EXPECT_DOUBLE_EQ(std::get<double>(valueOf(record, "Taxliabilitynum")), result.taxLiability);
    }
}

// A daily record has no normal and current period to compare, so the two labels and the two counts
// drop out completely and are not left blank.
TEST(ShortPeriodPrintRecord, DailyHasNoDayCounts) {
    ShortPeriodCheckInput input = ShortPeriodCheckInput::loadValues(PayPeriod::Day);
    input.pay.salary = 1000;
    const ShortPeriodCheckResult result =
        ShortPeriodCheck{PayPeriod::Day}.calculate(input, PeriodicSetup{}).result();
    const PrintRecord record = PeriodicPrint::shortPeriodRecord(PayPeriod::Day, input, result, "",
                                                                PrintLanguage::Afrikaans);
    const std::vector<std::string> names = namesOf(record);
    // Counts the names instead of looking the field up, since valueOf would report a missing field
    // as a failure.
    EXPECT_EQ(std::count(names.begin(), names.end(), "SDate"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "EDateNum"), 0);
    // Together with the two counts of 0 above, the size would also reveal an EDate or SDateNum
    // left behind.
    EXPECT_EQ(names.size(), 40u); // the 44 fields of IRP5Week less the four day-count fields
    EXPECT_EQ(textOf(record, "TypeAM"), "Daaglikse Inkomste");
    // The daily wording matches the monthly one; the week and the fortnight say "Reistoelae
    // ontvang".
    EXPECT_EQ(textOf(record, "TravAll"), "Reistoelae ");
    // A salary of 1 000 a day is 260 000 a year, which leaves tax to pay, so the total is a double
    // and not the short used for 0.
    EXPECT_DOUBLE_EQ(std::get<double>(valueOf(record, "TotalNum")), result.totalTaxDeduction);
}

// The value 2 is neither English nor Afrikaans. The outcome is an empty record, with no fallback
// language and no exception.
TEST(PeriodicPrint, AnUnknownLanguagePrintsNothing) {
    MonthlyCheckInput input;
    const MonthlyCheckResult result = MonthlyCheck{}.calculate(input, PeriodicSetup{}).result();
    EXPECT_TRUE(
        PeriodicPrint::monthlyRecord(input, result, "", static_cast<PrintLanguage>(2)).empty());
}

// Fortnight and week write to the same table, IRP5Week, but have their own report and title, while
// the day has its own table. The field lists tested above follow the same split.
TEST(PeriodicPrint, TablesReportsAndTitles) {
    // The report and title spell "FortNightly" with a capital N, unlike the "Fortnightly Check" in
    // the record. The texts are compared exactly, so the two spellings must be kept apart.
    const struct {
        PayPeriod period;
        const char* table;
        const char* report;
        const char* title;
    } cases[] = {
        {PayPeriod::Annual, "IRP5Ann", "Annual.rpt",
         "Annual - To export printout click on the suitcase button or goto Help"},
        {PayPeriod::Month, "IRP5Mon", "Monthly.rpt",
         "Monthly - To export printout click on the suitcase button or goto Help"},
        {PayPeriod::Fortnight, "IRP5Week", "FortNightly.rpt",
         "FortNightly - To export printout click on the suitcase button or goto Help"},
        {PayPeriod::Week, "IRP5Week", "Weekly.rpt",
         "Weekly - To export printout click on the suitcase button or goto Help"},
        {PayPeriod::Day, "IRP5Day", "Daily.rpt",
         "Daily - To export printout click on the suitcase button or goto Help"},
    };
    for (const auto& c : cases) {
        const PeriodicPrintTarget& target = PeriodicPrint::target(c.period);
        // The expected texts are C strings, so the comparison has to be by content; EXPECT_EQ
        // would compare pointers.
        EXPECT_STREQ(target.table, c.table);
        EXPECT_STREQ(target.reportFile, c.report);
        EXPECT_STREQ(target.previewTitle, c.title);
    }
}
