#pragma once

#include "common/PrintLanguage.h"
#include "common/WorkingLine.h"

#include <QString>

#include <vector>

/// The section a printout ends with when the clerk asks for the working: a heading ("How this
/// was worked out", in Afrikaans "Hoe dit uitgewerk is") and a table of the working's lines,
/// each text beside its figure, in the print's language.
namespace ReportWorkingSection {

/// The section's heading in the language.
QString heading(PrintLanguage language);

/// The section as HTML (nothing for a working without lines).
QString html(const std::vector<WorkingLine>& lines, PrintLanguage language);

/// The filled-in layout with the section added at the end of its body.
QString appendTo(const QString& layout, const std::vector<WorkingLine>& lines,
                 PrintLanguage language);

} // namespace ReportWorkingSection
