#include "periodic/ui/CheckPanel.h"

#include "controls/FocusTrap.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

CheckPanel::CheckPanel(const QString& title, QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 10);
    auto* caption = new QLabel(title, this);
    caption->setTextFormat(Qt::PlainText);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);
    m_content = new QVBoxLayout;
    layout->addLayout(m_content);
    hide();
    FocusTrap::install(this);
}

void CheckPanel::presentAt(int top) {
    adjustSize();
    const QWidget* window = parentWidget();
    const int left = window ? std::max(0, (window->width() - width()) / 2) : 0;
    move(left, top);
    show();
    raise();
}
