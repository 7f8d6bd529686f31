#pragma once

#include "periodic/PayItems.h"
#include "periodic/PrintRecordWriter.h"

#include <string_view>

/// The groups of fields that the period checks' print records share, each written in its
/// order with its English and Afrikaans labels.
namespace PeriodicPrintSections {

/// `TypeAM`, `Employee`, `Age`, `AgeNum`, `Sal`, `SalNum`, `DirFees`, `DirFeesNum`.
void employee(PrintRecordWriter& w, std::string_view checkEnglish, std::string_view checkAfrikaans,
              std::string_view employeeName, const PayItems& pay);
/// `Bonus`, `BonusNum`.
void bonus(PrintRecordWriter& w, const PayItems& pay);
/// `MedExp`, `MedExpNum` (no medical expenses enter these checks: 0), `PenCont`, `PenContNum`,
/// `RACont`, `RAContNum`.
void expensesAndFunds(PrintRecordWriter& w, const PayItems& pay);
/// `SDate`, `SDateNum`, `EDate`, `EDateNum` as "dd/mm/yyyy".
void dates(PrintRecordWriter& w, int startDate, int endDate);
/// `UIFEMPE`, `UIFEMPENum`, `UIFEMPR`, `UIFEMPRNum`, `SDL`, `SDLNum`, each number as its result
/// field shows it, then `EOE`.
void uifLevyAndFoot(PrintRecordWriter& w, double employeeUif, double employerUif,
                    double skillsLevy);
/// `EOE`.
void foot(PrintRecordWriter& w);
/// `Taxliability`, `Taxliabilitynum`.
void taxLiability(PrintRecordWriter& w, double taxLiability);
/// `TaxCredit`, `Taxcreditnum`, `TaxCreditCons`, `TaxcreditnumCons`.
void credits(PrintRecordWriter& w, double feesTaxCredit, double additionalCredit);
/// `EmpERMedAidCont`, `EmpERMedAidContnum`, `EmpEEMedAidCont`, `EmpEEMedAidContnum`.
void medicalContributions(PrintRecordWriter& w, const PayItems& pay);
/// `AnnCalcBens3`, `AnnCalcBens3num`, `MedAidBens` of the checks with one beneficiary count.
void beneficiaries(PrintRecordWriter& w, short beneficiaries);
/// `MedAidBens`.
void medAidContributionLabel(PrintRecordWriter& w);
/// `TOTAL` with its language's wording, `TotalNum`.
void total(PrintRecordWriter& w, std::string_view afrikaans, double totalTaxDeduction);

} // namespace PeriodicPrintSections
