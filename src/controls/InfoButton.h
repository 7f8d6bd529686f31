#pragma once

class QAbstractButton;
class QWidget;

/// The "(i)" button of a calculator window, which shows its information panel. It stays out of
/// the Tab chain, so Tab goes from one entry field to the next and nothing typed is lost on
/// it, and F1 anywhere in the window presses it.
namespace InfoButton {

void install(QWidget* window, QAbstractButton* button);

} // namespace InfoButton
