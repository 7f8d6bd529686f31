#include "periodic/PeriodicPrintSections.h"

#include "common/DaySerial.h"
#include "periodic/ShownNumber.h"

#include <string>

namespace PeriodicPrintSections {

void employee(PrintRecordWriter& w, std::string_view checkEnglish, std::string_view checkAfrikaans,
              std::string_view employeeName, const PayItems& pay) {
    w.label("TypeAM", checkEnglish, checkAfrikaans);
    // "For :" stands only before a name: without one the line is left out.
    const bool named = employeeName.find_first_not_of(" \t") != std::string_view::npos;
    w.label("Employee", named ? " For : " + std::string(employeeName) : std::string(),
            named ? "Vir : " + std::string(employeeName) : std::string());
    w.label("Age", "Age : ", "Ouderdom : ");
    w.integer16("AgeNum", pay.age);
    w.label("Sal", "Remuneration/salary", "Besoldiging");
    w.amount("SalNum", pay.salary);
    w.label("DirFees", "Commissions", "Kommissie");
    w.amount("DirFeesNum", pay.commissions);
}

void bonus(PrintRecordWriter& w, const PayItems& pay) {
    w.label("Bonus", "Bonus", "Bonus");
    w.amount("BonusNum", pay.bonus);
}

void expensesAndFunds(PrintRecordWriter& w, const PayItems& pay) {
    w.label("MedExp", "Medical expenses", "Mediese onkoste");
    w.amount("MedExpNum", 0.0);
    w.label("PenCont", "Employer's R/Fund contributions ", "Toelaatbare pension bydrae");
    w.amount("PenContNum", pay.employerFund);
    w.label("RACont", "Employee's R/Fund contributions", "Toelaatbare U/T bydrae");
    w.amount("RAContNum", pay.employeeFund);
}

void dates(PrintRecordWriter& w, int startDate, int endDate) {
    w.label("SDate", "Start date", "Begin datum");
    w.text("SDateNum", DaySerial::format(startDate));
    w.label("EDate", "End date", "Eind datum");
    w.text("EDateNum", DaySerial::format(endDate));
}

void uifLevyAndFoot(PrintRecordWriter& w, double employeeUif, double employerUif,
                    double skillsLevy) {
    w.label("UIFEMPE", "U.I.F. contribution employee", "U.I.F. bydrae werknemer");
    w.amount("UIFEMPENum", ShownNumber(employeeUif, DisplayMask::TwoDecimals));
    w.label("UIFEMPR", "U.I.F. contribution employer", "U.I.F. bydrae werkgewer");
    w.amount("UIFEMPRNum", ShownNumber(employerUif, DisplayMask::TwoDecimals));
    w.label("SDL", "S.D.L.", "S.D.L.");
    w.amount("SDLNum", ShownNumber(skillsLevy, DisplayMask::TwoDecimals));
    foot(w);
}

void foot(PrintRecordWriter& w) {
    w.label("EOE", "(E.& O.E.)", "(B.& F.W.)");
}

void taxLiability(PrintRecordWriter& w, double taxLiability) {
    w.label("Taxliability", "Tax liability", "Belasting verpligting");
    w.amount("Taxliabilitynum", taxLiability);
}

void credits(PrintRecordWriter& w, double feesTaxCredit, double additionalCredit) {
    w.label("TaxCredit", "Tax credits for beneficiaries", "Belastingkrediete vir begunstigdes");
    w.amount("Taxcreditnum", feesTaxCredit);
    w.label("TaxCreditCons", "Tax credits for contributions", "Belastingkrediete vir bydraes");
    w.amount("TaxcreditnumCons", additionalCredit);
}

void medicalContributions(PrintRecordWriter& w, const PayItems& pay) {
    w.label("EmpERMedAidCont", "Employer's med aid contrib.",
            "Werkgewer se bydrae aan mediesefonds");
    w.amount("EmpERMedAidContnum", pay.employerMedical);
    w.label("EmpEEMedAidCont", "Employee's med aid contrib.",
            "Werknemer se bydrae aan mediesefonds");
    w.amount("EmpEEMedAidContnum", pay.employeeMedical);
}

void beneficiaries(PrintRecordWriter& w, short beneficiaries) {
    w.label("AnnCalcBens3", "Medical aid fund beneficiaries",
            "Getal mediesefondslede en afhanklikes");
    w.integer16("AnnCalcBens3num", beneficiaries);
    medAidContributionLabel(w);
}

void medAidContributionLabel(PrintRecordWriter& w) {
    w.label("MedAidBens", "Med Aid contribution deduction", "Mediesfondsbydrae afrekking");
}

void total(PrintRecordWriter& w, std::string_view afrikaans, double totalTaxDeduction) {
    w.label("TOTAL", "Total tax deduction", afrikaans);
    w.amountOrIntegerZero("TotalNum", totalTaxDeduction);
}

} // namespace PeriodicPrintSections
