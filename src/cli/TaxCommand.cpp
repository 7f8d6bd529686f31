#include "cli/TaxCommand.h"

#include "cli/CommandLine.h"
#include "cli/JsonObject.h"
#include "cli/NumberText.h"
#include "cli/PdfOutput.h"
#include "cli/PdfRequest.h"
#include "cli/UsageError.h"
#include "taxcore/ZovorAziCalculation.h"
#include "taxcore/ZovorAziPrint.h"

#include <limits>

namespace {

PrintJob printJobOf(const ZovorAziResult& r) {
    ZovorAziPrintValues values;
    values.age = r.age;
    values.taxableIncome = r.taxableIncome;
    values.baseTax = r.tax.baseTax;
    values.marginalRate = r.tax.rate;
    values.portionTax = r.tax.portionTax;
    values.totalTax = r.totalTax;
    values.rebate = r.rebate;
    values.taxCommitment = r.taxCommitment;
    values.averageRateBeforeRebates = r.averageRateBeforeRebates;
    values.averageRateAfterRebates = r.averageRateAfterRebates;
    return {ZovorAziPrint::kTable, ZovorAziPrint::kReportFile, ZovorAziPrint::kPreviewTitle,
            ZovorAziPrint::record(values)};
}

} // namespace

int runTaxCommand(const std::vector<std::string>& arguments, const CliEnvironment& environment) {
    const CommandLine options(arguments, "tax",
                              {"income", "age", "pdf", "language", "name", "report-db"});
    const auto incomeText = options.value("income");
    if (!incomeText)
        throw UsageError("tax needs --income (the annual taxable income)");
    const auto income = NumberText::parseNumber(*incomeText);
    if (!income)
        throw UsageError("--income: '" + *incomeText + "' is not a number");
    short age = 0;
    if (const auto ageText = options.value("age")) {
        try {
            age = static_cast<short>(
                NumberText::parseWhole(*ageText, 0, std::numeric_limits<short>::max()));
        } catch (const UsageError& error) {
            throw UsageError(std::string("--age: ") + error.what());
        }
    }
    const std::optional<PdfRequest> pdf = PdfRequest::from(options, false);

    const ZovorAziResult r = ZovorAziCalculation(*income, age);
    JsonObject json;
    json.add("taxableIncome", r.taxableIncome);
    json.add("age", static_cast<int>(r.age));
    json.add("rate", r.tax.rate);
    json.add("floor", r.tax.floor);
    json.add("ceiling", r.tax.ceiling);
    json.add("baseTax", r.tax.baseTax);
    json.add("portionTax", r.tax.portionTax);
    json.add("totalTax", r.totalTax);
    json.add("rebate", r.rebate);
    json.add("taxCommitment", r.taxCommitment);
    json.add("averageRateBeforeRebates", r.averageRateBeforeRebates);
    json.add("averageRateAfterRebates", r.averageRateAfterRebates);
    std::fputs(json.text().c_str(), environment.out);

    if (pdf) {
        const std::string error = PdfOutput::write(printJobOf(r), environment.programDir, *pdf);
        if (!error.empty()) {
            std::fprintf(environment.err, "trelvan-calc: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
