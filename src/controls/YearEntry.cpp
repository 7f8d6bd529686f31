#include "controls/YearEntry.h"

#include "common/YearText.h"

#include <QFocusEvent>

YearEntry::YearEntry(int earliest, int latest, QWidget* parent)
    : TextEntry(YearText::kDigits, parent), m_earliest(earliest), m_latest(latest) {
    describe(QStringLiteral("A year from %1 to %2").arg(earliest).arg(latest));
}

QString YearEntry::takes() const {
    return QStringLiteral("a year from %1 to %2").arg(m_earliest).arg(m_latest);
}

QString YearEntry::refusalOf(const QString& text) const {
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return u'"' + QString(c) + QStringLiteral("\" refused: ") + takes() +
                   QStringLiteral(", four digits");
    if (YearText::canBecomeYear(text.toStdString(), m_earliest, m_latest))
        return {};
    return quotedAddition() + QStringLiteral(" refused: ") + takes() +
           QStringLiteral(", four digits");
}

void YearEntry::focusOutEvent(QFocusEvent* event) {
    TextEntry::focusOutEvent(event);
    const bool leaves =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (leaves && isVisible() && !text().isEmpty() && text().size() < YearText::kDigits)
        tell(u'"' + text() + QStringLiteral("\" is no year: ") + takes() +
             QStringLiteral(", four digits"));
}
