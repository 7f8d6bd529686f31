#include "app/frmHelpBrowser.h"

#include <QFile>
#include <QPdfDocument>
#include <QPdfView>
#include <QVBoxLayout>

frmHelpBrowser::frmHelpBrowser(const QString& helpDocumentPath, QWidget* parent)
    // A tool window: a top-level window of its own that the task bar does not list.
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName("frmHelpBrowser");
    setWindowTitle("Trelvan Help");
    // 9780 x 12930 twips at 15 twips a pixel.
    resize(652, 862);

    m_document = new QPdfDocument(this);
    m_view = new QPdfView(this);
    m_view->setObjectName("WebBrowser1");
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    auto* layout = new QVBoxLayout(this);
    // The view keeps a 100-twip border inside the window.
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(m_view);

    if (QFile::exists(helpDocumentPath) &&
        m_document->load(helpDocumentPath) == QPdfDocument::Error::None)
        m_view->setDocument(m_document);
}

int frmHelpBrowser::pageCount() const {
    return m_view->document() ? m_document->pageCount() : 0;
}
