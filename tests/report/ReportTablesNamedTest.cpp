// A report reads only the tables its layout names, so a fault in any other table of the report
// data database (a huge figure, a damaged row) can never stop or alter it.
#include "report/ReportTagCheck.h"

#include <gtest/gtest.h>

TEST(ReportTablesNamed, OnlyTheTablesTheTagsNameInTheOrderFirstNamed) {
    const QStringList tables{"snaptax", "IRP5Ann", "Loans", "Amort", "compcar"};
    struct Case {
        const char* layout;
        QStringList named;
    };
    const Case cases[] = {
        {"<p>{{snaptax.TAXINCOME_0}} {{snaptax.AGE}}</p>", {"snaptax"}},
        {"{{#Amort}}{{Year}}{{/Amort}}{{Loans.Principal_2}}{{#Loans.Rate_has}}x{{/Loans.Rate_has}}",
         {"Amort", "Loans"}},
        {"{{{ IRP5Ann.Name }}} {{^compcar}}none{{/compcar}} {{! snaptax.AGE is only a comment }}",
         {"IRP5Ann", "compcar"}},
        {"{{SNAPTAX.AGE}} {{snaptaxes.AGE}} plain text snaptax", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportTagCheck::tablesNamed(c.layout, tables), c.named) << c.layout;
}
