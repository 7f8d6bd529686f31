#include "app/CalculatorCatalogue.h"

#include "app/MDIForm1.h"

void registerCalculators(MDIForm1& mainWindow) {
    (void)mainWindow;
}
