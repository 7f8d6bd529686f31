// A print that carries its calculation's working ends with a "How this was worked out" section
// in the print's language; a print without one has no such section.
#include "report/ReportRenderer.h"
#include "report/ReportTestSupport.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace {

WorkingLine workingLine(const char* key, WorkingText text, double value, WorkingUnit unit) {
    WorkingLine line;
    line.key = key;
    line.text = std::move(text);
    line.value = value;
    line.unit = unit;
    return line;
}

/// ZovorAzi's print of 226 001.50 at 40, with the working given.
PrintJob zovorAziJob(PrintLanguage language, std::vector<WorkingLine> working) {
    PrintJob job;
    job.reportFile = "snaptep.rpt";
    job.title = "ZovorAzi";
    job.language = language;
    job.table = "snaptax";
    job.record = ReportTestSupport::zovorAziRecord();
    job.working = std::move(working);
    return job;
}

const std::vector<WorkingLine> kWorking = {
    workingLine("taxableIncome", {"Taxable income", "Belasbare inkomste"}, 226001.5,
                WorkingUnit::Rand),
    workingLine("bracket.rate", {"The bracket's rate <26 %>", "Die skaal se koers <26 %>"}, 26,
                WorkingUnit::Percent),
    workingLine("tax", {"Tax & rebates", ""}, 24255.39, WorkingUnit::Rand),
};

struct SectionCase {
    const char* name;
    PrintLanguage language;
    bool withWorking;
    std::vector<const char*> shown;  ///< lines of the report's text, in this order
    std::vector<const char*> absent; ///< texts it does not hold
};

} // namespace

TEST(ReportWorkingSection, ThePrintEndsWithItsWorkingInItsLanguage) {
    const SectionCase cases[] = {
        {"English",
         PrintLanguage::English,
         true,
         {"How this was worked out", "Taxable income", "R 226 001.50", "The bracket's rate <26 %>",
          "26 %", "Tax & rebates", "R 24 255.39"},
         {"Hoe dit uitgewerk is", "Belasbare inkomste"}},
        {"Afrikaans",
         PrintLanguage::Afrikaans,
         true,
         // A line without an Afrikaans text keeps its English one.
         {"Hoe dit uitgewerk is", "Belasbare inkomste", "R 226 001.50", "Die skaal se koers <26 %>",
          "Tax & rebates"},
         {"How this was worked out", "Taxable income"}},
        {"NotAsked",
         PrintLanguage::English,
         false,
         {},
         {"How this was worked out", "R 226 001.50"}},
    };
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder;
        QString error;
        const auto document = ReportRenderer::buildPrint(
            zovorAziJob(c.language, c.withWorking ? kWorking : std::vector<WorkingLine>{}),
            folder.path(), folder.reportDatabase(), error);
        ASSERT_NE(document, nullptr) << error.toStdString();
        const QString text = document->plainText();
        // The report's own figures come first, the working after them, in its order.
        qsizetype at = text.indexOf(QLatin1String("Tax commitment"));
        ASSERT_GE(at, 0);
        for (const char* expected : c.shown) {
            const qsizetype found = text.indexOf(QString::fromUtf8(expected), at);
            EXPECT_GT(found, at) << expected << "\n" << text.toStdString();
            at = std::max(at, found);
        }
        for (const char* unexpected : c.absent)
            EXPECT_FALSE(text.contains(QString::fromUtf8(unexpected))) << unexpected;
    }
}
