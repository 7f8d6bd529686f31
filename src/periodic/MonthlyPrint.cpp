#include "periodic/PeriodicPrint.h"
#include "periodic/PeriodicPrintSections.h"

namespace PeriodicPrint {

PrintRecord monthlyRecord(const MonthlyCheckInput& input, const MonthlyCheckResult& result,
                          std::string_view employeeName, PrintLanguage language) {
    if (language != PrintLanguage::English && language != PrintLanguage::Afrikaans)
        return {};
    namespace S = PeriodicPrintSections;
    const PayItems& pay = input.pay;
    PrintRecordWriter w(language);
    S::employee(w, "Monthly Check", "Maandelikse Inkomste", employeeName, pay);
    S::bonus(w, pay);
    w.label("TravAll", "Travel allowance ", "Reistoelae ");
    w.amount("TravOne", pay.travelAllowance);
    w.amount("TravTwo", result.taxableTravelAllowance);
    S::expensesAndFunds(w, pay);
    S::dates(w, input.startDate, input.endDate);
    S::uifLevyAndFoot(w, result.employeeUif, result.employerUif, result.skillsLevy);
    S::taxLiability(w, result.taxLiability);
    S::credits(w, result.feesTaxCredit, result.additionalCredit);
    S::medicalContributions(w, pay);
    S::beneficiaries(w, input.beneficiaries);
    S::total(w, "Totaal belasting", result.totalTaxDeduction);
    return w.take();
}

} // namespace PeriodicPrint
