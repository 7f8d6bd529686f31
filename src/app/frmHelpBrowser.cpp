#include "app/frmHelpBrowser.h"

#include "app/HelpDocumentView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

/// The help viewer module's factory, loaded once: from beside the help document (the program
/// folder), else from beside the program. Null when the module cannot be loaded.
HelpViewFactory viewFactory(const QString& helpDocumentPath) {
    static HelpViewFactory factory = nullptr;
    if (factory)
        return factory;
    for (const QString& folder :
         {QFileInfo(helpDocumentPath).absolutePath(), QCoreApplication::applicationDirPath()}) {
        QLibrary module(QDir(folder).filePath(QStringLiteral("trelvan-help-viewer")));
        factory = reinterpret_cast<HelpViewFactory>(module.resolve(kHelpViewFactoryName));
        if (factory)
            break; // the module stays loaded for the rest of the run
    }
    return factory;
}

} // namespace

frmHelpBrowser::frmHelpBrowser(const QString& helpDocumentPath, QWidget* parent)
    // An ordinary window of its own: the main window comes in front of it when the clerk goes
    // back to a calculator, so it never hides the field being typed into. A tool window, or one
    // owned by the main window, would stay above the main window.
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName("frmHelpBrowser");
    setWindowTitle("Trelvan Help");
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // 9780 x 12930 twips at 15 twips a pixel.
    resize(652, 862);

    auto* layout = new QVBoxLayout(this);
    // The view keeps a 100-twip border inside the window.
    layout->setContentsMargins(3, 3, 3, 3);
    if (const HelpViewFactory factory = viewFactory(helpDocumentPath)) {
        m_view = factory(helpDocumentPath, this);
        layout->addWidget(m_view);
    }
}

int frmHelpBrowser::pageCount() const {
    return m_view ? m_view->pageCount() : 0;
}

int frmHelpBrowser::showSection(const QString& heading) {
    return m_view ? m_view->showSection(heading) : -1;
}
