#pragma once

class MDIForm1;

/// Makes the main window's menu commands open the calculators this release has.
void registerCalculators(MDIForm1& mainWindow);
