#include "app/PdfHelpView.h"

#include <QFile>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSelection>
#include <QPdfView>
#include <QVBoxLayout>

PdfHelpView::PdfHelpView(const QString& path, QWidget* parent)
    : HelpDocumentView(parent), m_document(new QPdfDocument(this)), m_view(new QPdfView(this)) {
    m_view->setObjectName("WebBrowser1");
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    if (QFile::exists(path) && m_document->load(path) == QPdfDocument::Error::None)
        m_view->setDocument(m_document);
}

int PdfHelpView::pageCount() const {
    return m_view->document() ? m_document->pageCount() : 0;
}

int PdfHelpView::showSection(const QString& heading) {
    for (int page = 0; page < pageCount() && !heading.isEmpty(); ++page) {
        const QStringList lines = m_document->getAllText(page).text().split(QLatin1Char('\n'));
        for (const QString& line : lines)
            if (line.trimmed() == heading) {
                m_view->pageNavigator()->jump(page, {}, m_view->pageNavigator()->currentZoom());
                return page;
            }
    }
    return -1;
}

/// The module's one entry point, resolved by name when the help is first opened.
extern "C" Q_DECL_EXPORT HelpDocumentView* trelvanCreateHelpView(const QString& path,
                                                                 QWidget* parent) {
    return new PdfHelpView(path, parent);
}
