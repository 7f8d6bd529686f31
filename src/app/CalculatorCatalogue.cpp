#include "app/CalculatorCatalogue.h"

#include "app/MDIForm1.h"
#include "finance/ui/frmDayBal.h"
#include "finance/ui/frmInflation.h"
#include "finance/ui/frmLoanBuster.h"
#include "finance/ui/frmLoanComp.h"
#include "finance/ui/frmLoans.h"
#include "package/ui/frmFTaxAnn.h"
#include "package/ui/frmFTaxMon.h"
#include "package/ui/frmTrelvanAnn.h"
#include "package/ui/frmTrelvanMon.h"
#include "periodic/ui/frmAnnual.h"
#include "periodic/ui/frmDaily.h"
#include "periodic/ui/frmFortNight.h"
#include "periodic/ui/frmMonthly.h"
#include "periodic/ui/frmWeekly.h"
#include "taxcore/ui/frmSnapTax.h"
#include "vehicle/ui/frmCarAll1.h"
#include "vehicle/ui/frmCompCar.h"

void registerCalculators(MDIForm1& mainWindow) {
    mainWindow.registerCalculator(
        "frmSnapTax", [](CalculatorContext& context) { return new frmSnapTax(context); });
    mainWindow.registerCalculator(
        "frmAnnual", [](CalculatorContext& context) { return new frmAnnual(context); });
    mainWindow.registerCalculator(
        "frmMonthly", [](CalculatorContext& context) { return new frmMonthly(context); });
    mainWindow.registerCalculator(
        "frmFortNight", [](CalculatorContext& context) { return new frmFortNight(context); });
    mainWindow.registerCalculator(
        "frmWeekly", [](CalculatorContext& context) { return new frmWeekly(context); });
    mainWindow.registerCalculator("frmDaily",
                                  [](CalculatorContext& context) { return new frmDaily(context); });
    mainWindow.registerCalculator(
        "frmTrelvanAnn", [](CalculatorContext& context) { return new frmTrelvanAnn(context); });
    mainWindow.registerCalculator(
        "frmTrelvanMon", [](CalculatorContext& context) { return new frmTrelvanMon(context); });
    mainWindow.registerCalculator(
        "frmFTaxAnn", [](CalculatorContext& context) { return new frmFTaxAnn(context); });
    mainWindow.registerCalculator(
        "frmFTaxMon", [](CalculatorContext& context) { return new frmFTaxMon(context); });
    mainWindow.registerCalculator("frmLoans",
                                  [](CalculatorContext& context) { return new frmLoans(context); });
    mainWindow.registerCalculator(
        "frmLoanBuster", [](CalculatorContext& context) { return new frmLoanBuster(context); });
    mainWindow.registerCalculator(
        "frmLoanComp", [](CalculatorContext& context) { return new frmLoanComp(context); });
    mainWindow.registerCalculator(
        "frmInflation", [](CalculatorContext& context) { return new frmInflation(context); });
    mainWindow.registerCalculator(
        "frmDayBal", [](CalculatorContext& context) { return new frmDayBal(context); });
    mainWindow.registerCalculator(
        "frmCompCar", [](CalculatorContext& context) { return new frmCompCar(context); });
    mainWindow.registerCalculator(
        "frmCarAll1", [](CalculatorContext& context) { return new frmCarAll1(context); });
}
