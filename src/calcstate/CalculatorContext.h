#pragma once

#include <QString>

struct SharedCalcState;
class ReportRunner;

/// What every calculator window is given when it opens: the run's shared state, the main
/// window's one report runner and the program folder the files lie in.
struct CalculatorContext {
    SharedCalcState& state;
    ReportRunner& reportRunner;
    QString programFolder;
};
