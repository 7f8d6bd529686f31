#include "app/CalculatorCatalogue.h"

#include "app/MDIForm1.h"
#include "periodic/ui/frmAnnual.h"
#include "periodic/ui/frmDaily.h"
#include "periodic/ui/frmFortNight.h"
#include "periodic/ui/frmMonthly.h"
#include "periodic/ui/frmWeekly.h"
#include "taxcore/ui/frmSnapTax.h"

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
}
