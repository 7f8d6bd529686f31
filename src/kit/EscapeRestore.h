#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;
class QWidget;

/// Escape in a window's field puts back the value the field held when it got the focus, through
/// the field, so that whatever the field writes takes it as well: the text of a description,
/// the figure of a number field, the date of a date field. The focus leaves for a stop that is
/// not seen while the value goes back, and returns, as if the clerk had left and come back.
/// Only the fields given restore; Escape elsewhere does nothing.
class EscapeRestore : public QObject {
    Q_OBJECT
public:
    /// Watches `window`; the stop is named `stopName` and placed by the window (stop()).
    EscapeRestore(QWidget* window, const QString& stopName);

    /// The fields Escape restores.
    void watch(const QList<QWidget*>& fields);
    /// The line that takes the focus while a value goes back: two pixels, without a frame.
    QLineEdit* stop() const { return m_stop; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void remember(QWidget* now);
    void restore();

    QWidget* m_window;
    QLineEdit* m_stop;
    QList<QWidget*> m_fields;
    QPointer<QWidget> m_focused; ///< the watched field that has the focus (none: null)
    QString m_text;
    double m_value = 0;
    int m_date = 0;
};
