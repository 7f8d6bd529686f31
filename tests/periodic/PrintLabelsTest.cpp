// The wording of every label field of the five period check print records, in English and in
// Afrikaans, character for character. The table is complete: a label field that a record
// writes but the table does not know fails the test, so no printed word goes unchecked.
#include "periodic/AnnualCheck.h"
#include "periodic/MonthlyCheck.h"
#include "periodic/PeriodicPrint.h"
#include "periodic/ShortPeriodCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// The records a label row applies to.
enum Records : unsigned {
    // One bit for each record, so that a label row can name several at once: kMonthly | kDaily is
    // 2 + 16 = 18. A new record needs the next free power of two and a place in kAll.
    kAnnual = 1,
    kMonthly = 2,
    kFortnightly = 4,
    kWeekly = 8,
    kDaily = 16,
    // Adds up to 4 + 8 + 16 = 28, and kAll below to 31.
    kShort = kFortnightly | kWeekly | kDaily,
    kAll = kAnnual | kMonthly | kShort,
};

// One label with its text in both languages, together with the records that use exactly this
// wording. A field whose text differs between records gets several rows.
struct LabelRow {
    // An unsigned and not a Records, because combining two enumerators with | gives an integer
    // that does not convert back by itself.
    unsigned records;
    const char* field;
    const char* english;
    const char* afrikaans;
};

// Rows are found by field name, so their order is free, but blanks inside the texts count. For one
// record a field should match a single wording: AnnCalcBens3 is "Mar" for the annual record and
// the beneficiaries label for the others.
const LabelRow kLabels[] = {
    {kAnnual, "TypeAM", "Annual Check", "Jaarlikse Inkomste"},
    {kMonthly, "TypeAM", "Monthly Check", "Maandelikse Inkomste"},
    {kFortnightly, "TypeAM", "Fortnightly Check", "Twee Weeklikse Inkomste"},
    {kWeekly, "TypeAM", "Weekly Check", "Weeklikse Inkomste"},
    {kDaily, "TypeAM", "Daily Check", "Daaglikse Inkomste"},
    {kAll, "Age", "Age : ", "Ouderdom : "},
    {kAll, "Sal", "Remuneration/salary", "Besoldiging"},
    {kAll, "DirFees", "Commissions", "Kommissie"},
    {kAll, "Bonus", "Bonus", "Bonus"},
    {kAnnual, "TravAll", "Travel allowance received", "Reistoelae ontvang"},
    {kMonthly | kDaily, "TravAll", "Travel allowance ", "Reistoelae "},
    {kFortnightly | kWeekly, "TravAll", "Travel allowance ", "Reistoelae ontvang"},
    {kAll, "MedExp", "Medical expenses", "Mediese onkoste"},
    {kAll, "PenCont", "Employer's R/Fund contributions ", "Toelaatbare pension bydrae"},
    {kAll, "RACont", "Employee's R/Fund contributions", "Toelaatbare U/T bydrae"},
    {kAnnual | kMonthly, "SDate", "Start date", "Begin datum"},
    {kAnnual | kMonthly, "EDate", "End date", "Eind datum"},
    {kFortnightly, "SDate", "Normal fortnight", "Normale twee weke"},
    {kFortnightly, "EDate", "This fortnight", "Hierdie twee weke"},
    {kWeekly, "SDate", "Normal work week", "Normale werk week"},
    {kWeekly, "EDate", "This work week", "Hierdie werk week"},
    {kAnnual, "SITE", "SITE", "SIBW"},
    {kAnnual, "PAYE", "PAYE", "LBS"},
    {kMonthly | kShort, "UIFEMPE", "U.I.F. contribution employee", "U.I.F. bydrae werknemer"},
    {kMonthly | kShort, "UIFEMPR", "U.I.F. contribution employer", "U.I.F. bydrae werkgewer"},
    {kMonthly | kShort, "SDL", "S.D.L.", "S.D.L."},
    {kAll, "Taxliability", "Tax liability", "Belasting verpligting"},
    {kAll, "TaxCredit", "Tax credits for beneficiaries", "Belastingkrediete vir begunstigdes"},
    {kAll, "TaxCreditCons", "Tax credits for contributions", "Belastingkrediete vir bydraes"},
    {kAnnual, "NumOFBens", "Number of Medical Aid Beneficiaries",
     "Getal mediesefondslede en afhanklikes"},
    {kAll, "EmpERMedAidCont", "Employer's med aid contrib.",
     "Werkgewer se bydrae aan mediesefonds"},
    {kAll, "EmpEEMedAidCont", "Employee's med aid contrib.",
     "Werknemer se bydrae aan mediesefonds"},
    {kAnnual, "AnnCalcBens3", "Mar", "Mar"},
    {kAnnual, "AnnCalcBens4", "Apr ", "Apr "},
    {kAnnual, "AnnCalcBens5", "May", "Mei"},
    {kAnnual, "AnnCalcBens6", "Jun", "Jun"},
    {kAnnual, "AnnCalcBens7", "Jul", "Jul"},
    {kAnnual, "AnnCalcBens8", "Aug", "Aug"},
    {kAnnual, "AnnCalcBens9", "Sep", "Sep"},
    {kAnnual, "AnnCalcBens10", "Oct", "Okt"},
    {kAnnual, "AnnCalcBens11", "Nov", "Nov"},
    {kAnnual, "AnnCalcBens12", "Dec", "Dec"},
    {kAnnual, "AnnCalcBens1", "Jan", "Jan"},
    {kAnnual, "AnnCalcBens2", "Feb", "Feb"},
    {kMonthly | kShort, "AnnCalcBens3", "Medical aid fund beneficiaries",
     "Getal mediesefondslede en afhanklikes"},
    {kAll, "MedAidBens", "Med Aid contribution deduction", "Mediesfondsbydrae afrekking"},
    {kAnnual, "TOTAL", "Total tax deduction", "Totaal"},
    {kMonthly | kShort, "TOTAL", "Total tax deduction", "Totaal belasting"},
    {kAll, "EOE", "(E.& O.E.)", "(B.& F.W.)"},
};

// Text fields that are values, not labels.
const std::set<std::string> kTextValues{"Employee", "SDateNum", "EDateNum"};

// Builds a record from default inputs and an empty name, as the labels do not depend on the
// amounts. The argument must be a single record: a combination such as kShort would match none of
// the comparisons and end up as the daily record.
PrintRecord recordFor(Records which, PrintLanguage language) {
    const PeriodicSetup setup;
    if (which == kAnnual) {
        const AnnualCheckInput input;
        // The temporary outcome lives until the whole call is finished, so its result can be
        // passed on directly.
        return PeriodicPrint::annualRecord(input, AnnualCheck{}.calculate(input, setup).result(),
                                           "", language);
    }
    if (which == kMonthly) {
        const MonthlyCheckInput input;
        return PeriodicPrint::monthlyRecord(input, MonthlyCheck{}.calculate(input, setup).result(),
                                            "", language);
    }
    const PayPeriod period = which == kFortnightly ? PayPeriod::Fortnight
                             : which == kWeekly    ? PayPeriod::Week
                                                   : PayPeriod::Day;
    // Loaded for the period and not default constructed, because the fortnight and week checks
    // refuse day counts of 0.
    const ShortPeriodCheckInput input = ShortPeriodCheckInput::loadValues(period);
    return PeriodicPrint::shortPeriodRecord(
        period, input, ShortPeriodCheck{period}.calculate(input, setup).result(), "", language);
}

} // namespace

// Compares in both directions for ten records, five kinds in two languages: each applicable row
// must be found in the record, and each label in the record must have had a row.
TEST(PeriodicPrintLabels, EveryLabelInEachLanguage) {
    for (const Records which : {kAnnual, kMonthly, kFortnightly, kWeekly, kDaily}) {
        for (const PrintLanguage language : {PrintLanguage::English, PrintLanguage::Afrikaans}) {
            // Shows the record by its bit, so "record 4" in a failure message is the fortnight.
            SCOPED_TRACE("record " + std::to_string(which) + ", language " +
                         std::to_string(static_cast<int>(language)));
            const PrintRecord record = recordFor(which, language);
            // Starts empty for every record and language, so a label checked in one record can't
            // cover for the same name in another.
            std::set<std::string> checked;
            for (const LabelRow& row : kLabels) {
                // Keeps the rows that share the record's bit. For the week, 8, a row for fortnight
                // and week has 12 & 8 = 8 and is used; one for month and day has 18 & 8 = 0 and is
                // skipped.
                if (!(row.records & which))
                    continue;
                const auto field =
                    std::find_if(record.begin(), record.end(),
                                 [&](const PrintField& f) { return f.name == row.field; });
                // Fatal, because the iterator is dereferenced next. It ends the whole test, so the
                // records after this one are not examined.
                ASSERT_NE(field, record.end()) << row.field;
                ASSERT_TRUE(std::holds_alternative<std::string>(field->value)) << row.field;
                EXPECT_EQ(std::get<std::string>(field->value),
                          language == PrintLanguage::English ? row.english : row.afrikaans)
                    << row.field;
                checked.insert(row.field);
            }
            // The reverse direction, which must come after the loop above has filled the set.
            // Numbers and the three text values are left out.
            for (const PrintField& field : record) {
                if (std::holds_alternative<std::string>(field.value) &&
                    !kTextValues.count(field.name)) {
                    // Not fatal, so that one run lists all the unknown labels of the record.
                    EXPECT_TRUE(checked.count(field.name))
                        << "label not in the table: " << field.name;
                }
            }
        }
    }
}
