#include "controls/FieldNote.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kGap = 4;
constexpr int kWidest = 280;

// Focus that goes to another window (a message box) or to a popup menu does not leave the
// field: the note stays for the clerk to read on coming back.
bool leavesField(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

QColor FieldNote::markColour() {
    return {255, 214, 214};
}

FieldNote::FieldNote(QLineEdit* field) : QObject(field), m_field(field) {
    field->installEventFilter(this);
    // Moving the caret or the selection (an arrow, Home, Backspace, a click) ends the hold.
    connect(field, &QLineEdit::cursorPositionChanged, this, [this] { m_holding = false; });
    connect(field, &QLineEdit::selectionChanged, this, [this] { m_holding = false; });
}

bool FieldNote::typesCharacter(const QKeyEvent& key) {
    const bool command =
        key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !command && !key.text().isEmpty() && key.text().front().isPrint();
}

FieldNote::~FieldNote() {
    delete m_label; // the host may outlive the field
}

QWidget* FieldNote::host() const {
    QWidget* host = m_field;
    while (QWidget* parent = host->parentWidget()) {
        if (host->isWindow() || qobject_cast<QMdiSubWindow*>(parent))
            break;
        host = parent;
    }
    return host;
}

void FieldNote::tell(const QString& text, bool holdTyping) {
    m_holding = holdTyping;
    QWidget* on = host();
    if (on == m_field)
        return; // a field alone in its own window has nowhere beside it
    if (!m_label) {
        m_label = new QLabel(on);
        m_label->setWordWrap(true);
        m_label->setMaximumWidth(kWidest);
        m_label->setFrameShape(QFrame::Box);
        m_label->setMargin(2);
        m_label->setAutoFillBackground(true);
        m_label->setFocusPolicy(Qt::NoFocus);
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette look = m_label->palette();
        look.setColor(QPalette::Window, QColor(255, 255, 225)); // a tooltip's yellow
        look.setColor(QPalette::WindowText, Qt::black);
        m_label->setPalette(look);
    } else if (m_label->parentWidget() != on) {
        m_label->setParent(on);
    }
    m_label->setObjectName(m_field->objectName() + QStringLiteral("Note"));
    m_label->setText(text);
    m_label->setAccessibleName(text);
    m_label->adjustSize();
    place();
    m_label->show();
    m_label->raise();
    const bool wasShown = m_shown;
    m_shown = true;
    if (!wasShown)
        emit shownChanged(true);
}

void FieldNote::clear() {
    m_holding = false;
    if (m_label)
        m_label->hide();
    if (!m_shown)
        return;
    m_shown = false;
    emit shownChanged(false);
}

QString FieldNote::text() const {
    return m_shown && m_label ? m_label->text() : QString();
}

void FieldNote::place() {
    QWidget* on = m_label->parentWidget();
    const QRect field(m_field->mapTo(on, QPoint(0, 0)), m_field->size());
    const QSize size = m_label->size();
    QPoint at(field.right() + 1 + kGap, field.top() + (field.height() - size.height()) / 2);
    if (at.x() + size.width() > on->width()) {
        // Below the field, its right edge under the field's (amounts stand at the right), or
        // above it when the window ends below the field.
        at.setX(
            std::max(0, std::min(field.right() + 1 - size.width(), on->width() - size.width())));
        at.setY(field.bottom() + 1 + kGap);
        if (at.y() + size.height() > on->height())
            at.setY(std::max(0, field.top() - kGap - size.height()));
    }
    m_label->move(at);
}

bool FieldNote::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field && m_shown) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (m_holding && typesCharacter(*key)) {
                QApplication::beep();
                return true;
            }
            // Any other key but Shift and its kind (an arrow, End, Backspace) ends the hold.
            const int pressed = key->key();
            if (pressed != Qt::Key_Shift && pressed != Qt::Key_Control && pressed != Qt::Key_Alt &&
                pressed != Qt::Key_Meta && pressed != Qt::Key_AltGr)
                m_holding = false;
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                clear();
                return true; // seen: the next Return presses the default button
            }
            break;
        }
        case QEvent::FocusOut:
            if (leavesField(static_cast<QFocusEvent*>(event)->reason()))
                clear();
            break;
        case QEvent::Hide:
            clear();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
