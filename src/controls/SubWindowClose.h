#pragma once

class QWidget;

/// Closing a window the way its own "&OK" does: a form that stands in a child window of the
/// main window closes that child window, frame and all, so no empty frame stays behind; a form
/// on its own closes itself. The form's own closing rules run either way.
namespace SubWindowClose {

void closeWhole(QWidget* form);

} // namespace SubWindowClose
