#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

/// Keeps Tab and Shift+Tab inside a panel raised over a window (a setup, information or print
/// panel) while it shows, so the keyboard never wanders to the controls hidden behind it. The
/// focus goes round the panel's own controls in their tab order. When the panel shows, the
/// focus moves into it (unless the panel placed it already); when it hides, the focus goes
/// back to the control that had it before, if that control can still take it.
class FocusTrap : public QObject {
    Q_OBJECT
public:
    /// Installs the trap on `panel`; it lives as long as the panel.
    static FocusTrap* install(QWidget* panel);

    /// Moves the focus to the next (or previous) control of `panel` that takes Tab, counting
    /// round. False when the panel has no such control.
    static bool moveWithin(QWidget* panel, bool next);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusTrap(QWidget* panel);

    void panelShown();
    void panelHidden();

    QPointer<QWidget> m_panel;
    QPointer<QWidget> m_returnTo;
};
