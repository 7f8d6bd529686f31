#pragma once

#include <QIcon>

/// The briefcase on the preview's export button, drawn in code so that no picture file has to
/// lie beside the program.
namespace BriefcaseIcon {

/// A briefcase at the usual toolbar sizes.
QIcon icon();

} // namespace BriefcaseIcon
