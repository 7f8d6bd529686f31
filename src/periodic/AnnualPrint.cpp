#include "periodic/PeriodicPrint.h"
#include "periodic/PeriodicPrintSections.h"

#include <array>
#include <string>

namespace PeriodicPrint {

namespace {

struct MonthLabel {
    const char* english;
    const char* afrikaans;
};

// March to February, the order of the tax year and of the month fields.
constexpr std::array<MonthLabel, 12> kMonthLabels{{
    {"Mar", "Mar"},
    {"Apr ", "Apr "},
    {"May", "Mei"},
    {"Jun", "Jun"},
    {"Jul", "Jul"},
    {"Aug", "Aug"},
    {"Sep", "Sep"},
    {"Oct", "Okt"},
    {"Nov", "Nov"},
    {"Dec", "Dec"},
    {"Jan", "Jan"},
    {"Feb", "Feb"},
}};

// The month fields are named by calendar month: AnnCalcBens3 is March, AnnCalcBens1 January.
std::string monthField(std::size_t taxYearIndex, const char* suffix) {
    return "AnnCalcBens" +
           std::to_string(PayrollRules::calendarMonthOfIndex(static_cast<int>(taxYearIndex))) +
           suffix;
}

} // namespace

PrintRecord annualRecord(const AnnualCheckInput& input, const AnnualCheckResult& result,
                         std::string_view employeeName, PrintLanguage language) {
    if (language != PrintLanguage::English && language != PrintLanguage::Afrikaans)
        return {};
    namespace S = PeriodicPrintSections;
    const PayItems& pay = input.pay;
    PrintRecordWriter w(language);
    S::employee(w, "Annual Check", "Jaarlikse Inkomste", employeeName, pay);
    S::bonus(w, pay);
    w.label("TravAll", "Travel allowance received", "Reistoelae ontvang");
    w.amount("RecBefNum", pay.travelAllowance);
    S::expensesAndFunds(w, pay);
    S::dates(w, input.startDate, input.endDate);
    w.label("SITE", "SITE", "SIBW");
    w.amount("SITENum", result.siteAmount);
    w.label("PAYE", "PAYE", "LBS");
    w.amountOrIntegerZero("PAYENum", result.paye);
    S::taxLiability(w, result.taxLiability);
    S::credits(w, result.feesTaxCredit, result.additionalCredit);
    w.label("NumOFBens", "Number of Medical Aid Beneficiaries",
            "Getal mediesefondslede en afhanklikes");
    S::medicalContributions(w, pay);
    for (std::size_t i = 0; i < kMonthLabels.size(); ++i)
        w.label(monthField(i, ""), kMonthLabels[i].english, kMonthLabels[i].afrikaans);
    for (std::size_t i = 0; i < kMonthLabels.size(); ++i)
        w.integer16(monthField(i, "num"), input.beneficiariesByMonth[i]);
    S::medAidContributionLabel(w);
    w.longInteger("MedAidBensnum", input.medAidContributionDeduction);
    S::total(w, "Totaal", result.totalTaxDeduction);
    S::foot(w);
    return w.take();
}

} // namespace PeriodicPrint
