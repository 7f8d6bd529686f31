#pragma once

#include <QString>

#include <functional>

struct SharedCalcState;
class ReportRunner;

/// What every calculator window is given when it opens: the run's shared state, the main
/// window's one report runner, the program folder the files lie in and the way to the help
/// document (opened at the section a heading names; absent where there is no help window).
struct CalculatorContext {
    SharedCalcState& state;
    ReportRunner& reportRunner;
    QString programFolder;
    std::function<void(const QString& section)> showHelp = {};
};
