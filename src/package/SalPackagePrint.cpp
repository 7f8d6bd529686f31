#include "package/SalPackagePrint.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace SalPackagePrint {

namespace {

constexpr const char* kPrincipalMembers = "(R 720pm each)";
constexpr const char* kBeneficiaryMembers = "(R 440pm each)";
constexpr const char* kOtherExpensesHeading = "Other Expenses :";
constexpr const char* kRandSign = "R";
constexpr const char* kOnceOffLead = "(plus a 'once-off' cost of R ";
constexpr const char* kOnceOffTail =
    "for the company car and this does not include fuel, maintenance etc).";

/// The first `longest` characters of a UTF-8 text (continuation bytes do not count).
std::string firstCharacters(const std::string& text, std::size_t longest) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > longest)
            return text.substr(0, i);
    }
    return text;
}

const char* heading(PackageDirection direction, PackagePeriod period) {
    const bool annual = period == PackagePeriod::Annual;
    if (direction == PackageDirection::GrossUp)
        return annual ? "Trelvan Salary Package Calculation : Annual"
                      : "Trelvan Salary Package Calculation : Monthly";
    return annual ? "DuzadudEve Salary Package Calculation : Annual"
                  : "DuzadudEve Salary Package Calculation : Monthly";
}

} // namespace

Target target(PackageDirection direction, PackagePeriod period) {
    const bool annual = period == PackagePeriod::Annual;
    if (direction == PackageDirection::GrossUp)
        return {kGrossUpReportFile, annual ? kGrossUpAnnualTitle : kGrossUpMonthlyTitle};
    return annual ? Target{kForwardAnnualReportFile, kForwardAnnualTitle}
                  : Target{kForwardMonthlyReportFile, kForwardMonthlyTitle};
}

PrintJob job(const SalPackagePrintValues& values) {
    const Target where = target(values.input.direction, values.input.period);
    PrintJob print;
    print.reportFile = where.reportFile;
    print.title = where.previewTitle;
    print.table = kTable;
    print.record = record(values);
    return print;
}

std::string plainDecimal(double value) {
    constexpr double kLargestWithoutExponent = 1e15;
    char text[64];
    if (std::fabs(value) < kLargestWithoutExponent)
        std::snprintf(text, sizeof text, "%.15g", value);
    else
        std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

PrintRecord record(const SalPackagePrintValues& v) {
    const PackageInput& in = v.input;
    const PackageResult& r = v.result;
    const bool annual = in.period == PackagePeriod::Annual;
    const bool forward = in.direction == PackageDirection::Forward;
    const bool monthlyGrossUp = !forward && !annual;

    PrintRecord record{
        {"MonAnn", std::string(heading(in.direction, in.period))},
        {"TPName", firstCharacters(v.taxpayerName, kLongestName)},
        {"TPAge", static_cast<int>(in.age)},
        {"MonAnnSal",
         std::string(annual ? "Net annual salary required" : "Net monthly salary required")},
        {"NetMonSal", in.requiredNetOrPackage},
    };
    if (forward)
        record.push_back({"CostToComp", v.packageCostToCompany});
    record.insert(record.end(), {
                                    {"CompCar", in.carValue},
                                    {"CompCarCC", in.employerCarCost},
                                    {"TravAll", in.travelAllowance},
                                    {"TravAllCC", v.travelAllowanceCostToCompany},
                                    {"MedAidCont", in.employeeMedical},
                                    {"MedAidContCC", in.employerMedical},
                                    {"PMems", r.beneficiaries},
                                    {"AddBens", 0},
                                    {"TaxFreeMedPrint", 0.0},
                                    {"OtherTaxFB", in.otherTaxableFringeBenefits},
                                    {"OtherTaxFBCC", v.otherTaxableFringeBenefitsCostToCompany},
                                    {"PenDeduct", r.employeeFund},
                                    {"PenDeductCC", r.employerFund},
                                });
    if (!monthlyGrossUp)
        record.insert(record.end(), {{"ProvDeduct", 0.0}, {"ProvDeductCC", 0.0}});
    record.push_back({"RADirective", std::string(annual ? "Medical beneficiaries months"
                                                        : "Med. aid fund beneficiaries")});
    if (!monthlyGrossUp)
        record.push_back({"RADeduct", 0.0});
    record.insert(record.end(), {
                                    {"MedDeduct", r.medicalDeductions},
                                    {"UIFCont", r.employeeUif},
                                    {"UIFContCC", r.employerUif},
                                    {"SkillLevy", r.skillsLevy},
                                    {"TaxDue", r.taxDue},
                                    {"TaxCredit", r.taxCredits},
                                    {"TaxDeduct", r.taxDeduction},
                                    {"PrinMembers", std::string(kPrincipalMembers)},
                                    {"BenMembers", std::string(kBeneficiaryMembers)},
                                });

    const bool anyExpense = in.otherExpensesTotal() > 0;
    record.push_back({"OEXPTXT", std::string(anyExpense ? kOtherExpensesHeading : "")});
    for (std::size_t i = 0; i < in.otherExpenses.size(); ++i) {
        const OtherExpense& expense = in.otherExpenses[i];
        const bool written = anyExpense && expense.amount > 0;
        const std::string n = std::to_string(i);
        record.insert(record.end(),
                      {
                          {"ODedTxt" + n, written ? expense.description : std::string()},
                          {"ODedR" + n, std::string(written ? kRandSign : "")},
                          {"ODedNum" + n, written ? expense.amount : 0.0},
                          {"ODedNumCC" + n, written ? v.otherExpensesCostToCompany[i] : 0.0},
                      });
    }

    const bool onceOff = r.onceOffCarCost > 0;
    record.insert(record.end(),
                  {
                      {"GSal", forward ? r.takeHomePay : r.grossSalary},
                      {"TotCostComp", r.totalCostToCompany},
                      {"PlusCompCar1",
                       onceOff ? kOnceOffLead + plainDecimal(r.onceOffCarCost) : std::string()},
                      {"PlusCompCar2", std::string(onceOff ? kOnceOffTail : "")},
                  });
    return record;
}

} // namespace SalPackagePrint
