#include "app/CalculatorCatalogue.h"

#include "app/MDIForm1.h"
#include "taxcore/ui/frmSnapTax.h"

void registerCalculators(MDIForm1& mainWindow) {
    mainWindow.registerCalculator("frmSnapTax", [](CalculatorContext& context) {
        return new frmSnapTax(context);
    });
}
