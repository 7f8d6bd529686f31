#include "finance/LoanPrint.h"

#include <array>
#include <string>

namespace LoanPrint {

namespace {

/// Report files and titles of one mode, in the order of the LoanMode values.
struct ModeReports {
    const char* plainFile;
    const char* amortisationFile;
    const char* annualTitle;
    const char* monthlyTitle;
};

constexpr std::array<ModeReports, 4> kModeReports = {{
    {"Lonrepa.rpt", "LonrepaA.rpt",
     "Annual repayment of Loan with Amortisation - To export printout click on the suitcase "
     "button or goto Help",
     "Annual repayment of Loan with Monthly Amortisation - To export printout click on the "
     "suitcase button or goto Help"},
    {"LonPrAm.rpt", "LonPrAmA.rpt",
     "Principal calculation of Loan with Annual Amortisation - To export printout click on the "
     "suitcase button or goto Help",
     "Principal calculation of Loan with Monthly Amortisation - To export printout click on the "
     "suitcase button or goto Help"},
    {"LonRPer.rpt", "LonRPerA.rpt",
     "Repayment period calculation of Loan with Annual Amortisation - To export printout click "
     "on the suitcase button or goto Help",
     "Repayment period calculation of Loan with Monthly Amortisation - To export printout click "
     "on the suitcase button or goto Help"},
    {"LonInRt.rpt", "LonInRtA.rpt",
     "Interest rate calculation of Loan with Annual Amortisation - To export printout click on "
     "the suitcase button or goto Help",
     "Interest rate calculation of Loan with Monthly Amortisation - To export printout click on "
     "the suitcase button or goto Help"},
}};

} // namespace

ReportTarget report(LoanMode mode, std::optional<AmortisationKind> amortisation) {
    const ModeReports& reports = kModeReports.at(static_cast<std::size_t>(mode));
    if (!amortisation)
        return {reports.plainFile, nullptr, false};
    return {reports.amortisationFile,
            *amortisation == AmortisationKind::Annual ? reports.annualTitle : reports.monthlyTitle,
            true};
}

PrintRecord loanRecord(LoanMode mode, const LoanFigures& loan, bool totalsShown,
                       std::optional<AmortisationKind> amortisation) {
    PrintRecord record = {
        {"Heading", std::string(LoanModes::text(mode))},
        {"Num1", loan.principal},
        {"Num2", loan.period},
        {"Num3", loan.rate},
        {"Num4", loan.repayment},
        {"FinText1", std::string(totalsShown ? "Total Interest" : "")},
        {"FinText1A", std::string(totalsShown ? ": R" : "")},
        {"FinNum1", totalsShown ? loan.totalInterest() : 0.0},
        {"FinText2", std::string(totalsShown ? "Total Repayments" : "")},
        {"FinNum2", totalsShown ? loan.totalRepayments() : 0.0},
    };
    if (amortisation)
        record.push_back(
            {"YearMon", std::string(*amortisation == AmortisationKind::Annual ? "Year" : "Month")});
    return record;
}

std::vector<PrintRecord> amortRows(const std::vector<AmortisationRow>& schedule) {
    std::vector<PrintRecord> rows;
    rows.reserve(schedule.size());
    for (const AmortisationRow& row : schedule)
        rows.push_back({
            {"Year", static_cast<short>(row.row)},
            {"Capital", row.capital},
            {"Interest", row.interest},
            {"Required", row.balance},
        });
    return rows;
}

std::optional<LoanPrintout> printout(LoanMode mode, const LoanFigures& loan, bool totalsShown,
                                     std::optional<AmortisationKind> amortisation) {
    if (loan.principal == 0 || loan.period == 0 || loan.repayment == 0)
        return std::nullopt;
    LoanPrintout result{
        loanRecord(mode, loan, totalsShown, amortisation), {}, report(mode, amortisation)};
    if (amortisation) {
        std::vector<AmortisationRow> schedule;
        if (*amortisation == AmortisationKind::Annual) {
            if (const auto years = Amortisation::annualForPrint(loan))
                schedule = years->rows;
        } else if (const auto months = Amortisation::monthly(loan)) {
            schedule = months->rows;
        }
        result.amortRows = amortRows(schedule);
    }
    return result;
}

} // namespace LoanPrint
