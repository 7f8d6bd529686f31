#include "package/SalPackagePrint.h"
#include "PackageTestCases.h"
#include "package/PackageCalculation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

const PrintField::Value* valueOf(const PrintRecord& record, const std::string& name) {
    for (const PrintField& f : record)
        if (f.name == name)
            return &f.value;
    return nullptr;
}

std::string textOf(const PrintRecord& record, const std::string& name) {
    const PrintField::Value* v = valueOf(record, name);
    EXPECT_TRUE(v && std::holds_alternative<std::string>(*v)) << name;
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "?";
}

double numberOf(const PrintRecord& record, const std::string& name) {
    const PrintField::Value* v = valueOf(record, name);
    EXPECT_TRUE(v && std::holds_alternative<double>(*v)) << name;
    return v && std::holds_alternative<double>(*v) ? std::get<double>(*v) : -1;
}

std::vector<std::string> namesOf(const PrintRecord& record) {
    std::vector<std::string> names;
    for (const PrintField& f : record)
        names.push_back(f.name);
    return names;
}

SalPackagePrintValues printOf(PackageInput in) {
    SalPackagePrintValues v;
    const Outcome<PackageResult> outcome = PackageCalculation().calculate(in, yearChoices());
    EXPECT_TRUE(outcome.ok());
    v.input = std::move(in);
    v.result = outcome.result();
    v.taxpayerName = "A. Taxpayer";
    return v;
}

const std::vector<std::string> kAllFields{
    "MonAnn",      "TPName",     "TPAge",           "MonAnnSal",    "NetMonSal",    "CostToComp",
    "CompCar",     "CompCarCC",  "TravAll",         "TravAllCC",    "MedAidCont",   "MedAidContCC",
    "PMems",       "AddBens",    "TaxFreeMedPrint", "OtherTaxFB",   "OtherTaxFBCC", "PenDeduct",
    "PenDeductCC", "ProvDeduct", "ProvDeductCC",    "RADirective",  "RADeduct",     "MedDeduct",
    "UIFCont",     "UIFContCC",  "SkillLevy",       "TaxDue",       "TaxCredit",    "TaxDeduct",
    "PrinMembers", "BenMembers", "OEXPTXT",         "ODedTxt0",     "ODedR0",       "ODedNum0",
    "ODedNumCC0",  "ODedTxt1",   "ODedR1",          "ODedNum1",     "ODedNumCC1",   "ODedTxt2",
    "ODedR2",      "ODedNum2",   "ODedNumCC2",      "ODedTxt3",     "ODedR3",       "ODedNum3",
    "ODedNumCC3",  "GSal",       "TotCostComp",     "PlusCompCar1", "PlusCompCar2"};

std::vector<std::string> allFieldsBut(const std::set<std::string>& left) {
    std::vector<std::string> names;
    for (const std::string& n : kAllFields)
        if (!left.count(n))
            names.push_back(n);
    return names;
}

TEST(SalPackagePrintRecord, WritesTheFieldsInOrderLeavingWhatEachWindowLeaves) {
    using P = PackagePeriod;
    EXPECT_EQ(kAllFields.size(), 53u);
    EXPECT_EQ(namesOf(SalPackagePrint::record(printOf(forward(P::Annual, 1000)))), kAllFields);
    EXPECT_EQ(namesOf(SalPackagePrint::record(printOf(forward(P::Month, 1000)))), kAllFields);
    EXPECT_EQ(namesOf(SalPackagePrint::record(printOf(grossUp(P::Annual, 1000)))),
              allFieldsBut({"CostToComp"}));
    EXPECT_EQ(namesOf(SalPackagePrint::record(printOf(grossUp(P::Month, 1000)))),
              allFieldsBut({"CostToComp", "ProvDeduct", "ProvDeductCC", "RADeduct"}));
}

// Each field of the forward record (the fullest) is a column of its kind: text, whole number
// or number.
TEST(SalPackagePrintRecord, EveryFieldIsAColumnOfItsKindInTheTable) {
    std::ifstream schema(std::string(TRELVAN_SOURCE_DIR) + "/programfiles/schema/crysprin.sql");
    ASSERT_TRUE(schema) << "schema file not found";
    const std::string text((std::istreambuf_iterator<char>(schema)), {});
    const auto start = text.find("CREATE TABLE SalPackage (");
    ASSERT_NE(start, std::string::npos);
    const std::string table = text.substr(start, text.find(");", start) - start);
    std::vector<std::string> columns;
    std::vector<std::string> kinds;
    const std::regex column(R"(\n\s+(\w+)\s+(TEXT|INTEGER|DOUBLE))");
    for (auto it = std::sregex_iterator(table.begin(), table.end(), column);
         it != std::sregex_iterator(); ++it) {
        columns.push_back((*it)[1]);
        kinds.push_back((*it)[2]);
    }
    ASSERT_EQ(columns, kAllFields);

    const PrintRecord record = SalPackagePrint::record(printOf(forward(PackagePeriod::Annual, 1)));
    for (std::size_t i = 0; i < record.size(); ++i) {
        const PrintField::Value& v = record[i].value;
        const std::string kind = std::holds_alternative<std::string>(v) ? "TEXT"
                                 : std::holds_alternative<int>(v)       ? "INTEGER"
                                                                        : "DOUBLE";
        EXPECT_TRUE(std::holds_alternative<double>(v) || kind != "DOUBLE") << record[i].name;
        EXPECT_EQ(kind, kinds[i]) << record[i].name;
    }
}

TEST(SalPackagePrintRecord, HeadingsCaptionsAndFixedTexts) {
    struct Case {
        PackageInput input;
        const char* heading;
        const char* salaryCaption;
        const char* beneficiaryCaption;
    };
    using P = PackagePeriod;
    const std::vector<Case> cases{
        {grossUp(P::Annual, 1000), "Trelvan Salary Package Calculation : Annual",
         "Net annual salary required", "Medical beneficiaries months"},
        {grossUp(P::Month, 1000), "Trelvan Salary Package Calculation : Monthly",
         "Net monthly salary required", "Med. aid fund beneficiaries"},
        {forward(P::Annual, 1000), "DuzadudEve Salary Package Calculation : Annual",
         "Net annual salary required", "Medical beneficiaries months"},
        {forward(P::Month, 1000), "DuzadudEve Salary Package Calculation : Monthly",
         "Net monthly salary required", "Med. aid fund beneficiaries"},
    };
    for (const Case& c : cases) {
        const PrintRecord r = SalPackagePrint::record(printOf(c.input));
        EXPECT_EQ(textOf(r, "MonAnn"), c.heading);
        EXPECT_EQ(textOf(r, "MonAnnSal"), c.salaryCaption);
        EXPECT_EQ(textOf(r, "RADirective"), c.beneficiaryCaption);
        EXPECT_EQ(textOf(r, "PrinMembers"), "(R 720pm each)");
        EXPECT_EQ(textOf(r, "BenMembers"), "(R 440pm each)");
    }
}

TEST(SalPackagePrintRecord, AmountsComeFromTheInputsAndTheResults) {
    PackageInput in = grossUp(PackagePeriod::Annual, 100000, 66);
    in.employeeMedical = 30000;
    in.beneficiaries = 24;
    in.medicalDeductions = 4000;
    SalPackagePrintValues v = printOf(in);
    v.travelAllowanceCostToCompany = 123;
    const PrintRecord r = SalPackagePrint::record(v);
    EXPECT_EQ(std::get<int>(*valueOf(r, "TPAge")), 66);
    EXPECT_EQ(std::get<int>(*valueOf(r, "PMems")), 24);
    EXPECT_EQ(std::get<int>(*valueOf(r, "AddBens")), 0);
    EXPECT_EQ(numberOf(r, "NetMonSal"), 100000);
    EXPECT_EQ(numberOf(r, "TravAllCC"), 123);
    EXPECT_EQ(numberOf(r, "MedDeduct"), 4000);
    EXPECT_EQ(numberOf(r, "UIFCont"), v.result.employeeUif);
    EXPECT_EQ(numberOf(r, "TaxCredit"), v.result.taxCredits);
    EXPECT_EQ(numberOf(r, "GSal"), v.result.grossSalary);
    EXPECT_EQ(numberOf(r, "TotCostComp"), v.result.totalCostToCompany);

    SalPackagePrintValues f = printOf(forward(PackagePeriod::Month, 30000));
    f.packageCostToCompany = 30000;
    const PrintRecord fr = SalPackagePrint::record(f);
    EXPECT_EQ(numberOf(fr, "GSal"), f.result.takeHomePay);
    EXPECT_EQ(numberOf(fr, "CostToComp"), 30000);
}

TEST(SalPackagePrintRecord, OnlyOtherExpensesWithAnAmountAreWritten) {
    PackageInput in = forward(PackagePeriod::Annual, 100000);
    in.otherExpenses = {{{"Gym", 0}, {"Union", 150}, {"Club", 0}, {"", 0}}};
    SalPackagePrintValues v = printOf(in);
    v.otherExpensesCostToCompany = {0, 160, 0, 0};
    const PrintRecord r = SalPackagePrint::record(v);
    EXPECT_EQ(textOf(r, "OEXPTXT"), "Other Expenses :");
    EXPECT_EQ(textOf(r, "ODedTxt1"), "Union");
    EXPECT_EQ(textOf(r, "ODedR1"), "R");
    EXPECT_EQ(numberOf(r, "ODedNum1"), 150);
    EXPECT_EQ(numberOf(r, "ODedNumCC1"), 160);
    for (const char* i : {"0", "2", "3"}) {
        EXPECT_EQ(textOf(r, std::string("ODedTxt") + i), "");
        EXPECT_EQ(textOf(r, std::string("ODedR") + i), "");
        EXPECT_EQ(numberOf(r, std::string("ODedNum") + i), 0);
        EXPECT_EQ(numberOf(r, std::string("ODedNumCC") + i), 0);
    }

    in.otherExpenses[1].amount = 0; // descriptions typed, no amounts
    const PrintRecord none = SalPackagePrint::record(printOf(in));
    EXPECT_EQ(textOf(none, "OEXPTXT"), "");
    EXPECT_EQ(textOf(none, "ODedTxt0"), "");
    EXPECT_EQ(textOf(none, "ODedTxt1"), "");
}

TEST(SalPackagePrintRecord, OnceOffCarCostAsPlainDecimalText) {
    PackageInput in = forward(PackagePeriod::Annual, 600000);
    in.carValue = 250000;
    const PrintRecord r = SalPackagePrint::record(printOf(in));
    EXPECT_EQ(textOf(r, "PlusCompCar1"), "(plus a 'once-off' cost of R 250000");
    EXPECT_EQ(textOf(r, "PlusCompCar2"),
              "for the company car and this does not include fuel, maintenance etc).");

    in.employerCarCost = 1000;
    const PrintRecord paid = SalPackagePrint::record(printOf(in));
    EXPECT_EQ(textOf(paid, "PlusCompCar1"), "");
    EXPECT_EQ(textOf(paid, "PlusCompCar2"), "");
}

TEST(SalPackagePrintRecord, PlainDecimalHasNoGroupingAndNoFixedDecimals) {
    EXPECT_EQ(SalPackagePrint::plainDecimal(250000), "250000");
    EXPECT_EQ(SalPackagePrint::plainDecimal(1234.5), "1234.5");
    EXPECT_EQ(SalPackagePrint::plainDecimal(0.1 + 0.2), "0.3");
    EXPECT_EQ(SalPackagePrint::plainDecimal(99999999.99), "99999999.99");
}

TEST(SalPackagePrintRecord, NameIsCutToFiftyCharacters) {
    SalPackagePrintValues v = printOf(forward(PackagePeriod::Annual, 1000));
    v.taxpayerName = std::string(49, 'a') + "\xC3\xA9" + "xyz"; // 'é' is the 50th character
    EXPECT_EQ(textOf(SalPackagePrint::record(v), "TPName"), std::string(49, 'a') + "\xC3\xA9");
}

TEST(SalPackagePrintTarget, ReportFilesAndPreviewTitles) {
    using D = PackageDirection;
    using P = PackagePeriod;
    EXPECT_STREQ(SalPackagePrint::kTable, "SalPackage");
    const auto annualUp = SalPackagePrint::target(D::GrossUp, P::Annual);
    const auto monthlyUp = SalPackagePrint::target(D::GrossUp, P::Month);
    const auto annualForward = SalPackagePrint::target(D::Forward, P::Annual);
    const auto monthlyForward = SalPackagePrint::target(D::Forward, P::Month);
    EXPECT_STREQ(annualUp.reportFile, "Trelvan.rpt");
    EXPECT_STREQ(monthlyUp.reportFile, "Trelvan.rpt");
    EXPECT_STREQ(annualForward.reportFile, "Frwrdtax.rpt");
    EXPECT_STREQ(monthlyForward.reportFile, "FrwrdTax.rpt");
    EXPECT_STREQ(annualUp.previewTitle,
                 "Trelvan2020 Annual - To export printout click on the suitcase button or goto "
                 "Help");
    EXPECT_STREQ(monthlyUp.previewTitle,
                 "Trelvan2020 Monthly - To export printout click on the suitcase button or goto "
                 "Help");
    EXPECT_STREQ(annualForward.previewTitle, "DuzadudEve2020 Annual - To export printout click "
                                             "on the suitcase button or goto Help");
    EXPECT_STREQ(monthlyForward.previewTitle, "DuzadudEve2020 Monthly - To export printout "
                                              "click on the suitcase button or goto Help");
}

} // namespace
