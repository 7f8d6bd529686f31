#include "periodic/PeriodicPrint.h"
#include "periodic/PeriodicPrintSections.h"

#include <string>

namespace PeriodicPrint {

namespace {

struct PeriodWording {
    const char* checkEnglish;
    const char* checkAfrikaans;
    const char* travelAfrikaans;
    const char* normalEnglish;
    const char* normalAfrikaans;
    const char* currentEnglish;
    const char* currentAfrikaans;
};

PeriodWording wordingOf(PayPeriod period) {
    switch (period) {
    case PayPeriod::Fortnight:
        return {"Fortnightly Check", "Twee Weeklikse Inkomste", "Reistoelae ontvang",
                "Normal fortnight",  "Normale twee weke",       "This fortnight",
                "Hierdie twee weke"};
    case PayPeriod::Week:
        return {"Weekly Check",      "Weeklikse Inkomste", "Reistoelae ontvang", "Normal work week",
                "Normale werk week", "This work week",     "Hierdie werk week"};
    default:
        return {"Daily Check", "Daaglikse Inkomste", "Reistoelae ", "", "", "", ""};
    }
}

} // namespace

PrintRecord shortPeriodRecord(PayPeriod period, const ShortPeriodCheckInput& input,
                              const ShortPeriodCheckResult& result, std::string_view employeeName,
                              PrintLanguage language) {
    if (language != PrintLanguage::English && language != PrintLanguage::Afrikaans)
        return {};
    namespace S = PeriodicPrintSections;
    const PeriodWording words = wordingOf(period);
    const bool hasDayCounts = period == PayPeriod::Fortnight || period == PayPeriod::Week;
    const PayItems& pay = input.pay;
    PrintRecordWriter w(language);
    S::employee(w, words.checkEnglish, words.checkAfrikaans, employeeName, pay);
    w.label("TravAll", "Travel allowance ", words.travelAfrikaans);
    w.amount("RecBefNum", pay.travelAllowance);
    S::bonus(w, pay);
    S::expensesAndFunds(w, pay);
    if (hasDayCounts) {
        w.label("SDate", words.normalEnglish, words.normalAfrikaans);
        w.text("SDateNum", std::to_string(input.normalDays));
        w.label("EDate", words.currentEnglish, words.currentAfrikaans);
        w.text("EDateNum", std::to_string(input.periodDays));
    }
    S::uifLevyAndFoot(w, result.employeeUif, result.employerUif, result.skillsLevy);
    S::taxLiability(w, result.taxLiability);
    S::medicalContributions(w, pay);
    S::beneficiaries(w, input.beneficiaries);
    S::credits(w, result.feesTaxCredit, result.additionalCredit);
    S::total(w, "Totaal belasting", result.totalTaxDeduction);
    return w.take();
}

} // namespace PeriodicPrint
