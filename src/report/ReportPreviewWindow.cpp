/*
 * Shows one report in its own window and lets the user page, zoom, print and export it. The window
 * owns the document, and the preview, the print job and the PDF are each painted afresh from it,
 * so all three show the same figures. Toolbar buttons and keyboard shortcuts lead to the same
 * slots, which pass the work to the page view, ReportPrinter or the document. The file chooser and
 * the last export folder are shared by all preview windows for as long as the program runs.
 */
#include "report/ReportPreviewWindow.h"

#include "controls/Messages.h"
#include "controls/WaitCursor.h"
#include "report/BriefcaseIcon.h"
#include "report/ReportDocument.h"
#include "report/ReportPrinter.h"
#include "storage/OutputTarget.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One step in and one step out cancel each other: 100% goes to 125% and back to 100%.
constexpr double kZoomStep = 1.25;

// Held inside a function so that it is built on first use; an empty function means the normal file
// dialog.
ReportPreviewWindow::SaveFileChooser& installedChooser() {
    static ReportPreviewWindow::SaveFileChooser chooser;
    return chooser;
}

// Empty until the first successful export of this run; exportTo is the one place that sets it.
QString& lastFolder() {
    static QString folder;
    return folder;
}

QString askForFile(QWidget* parent, const QString& caption, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, caption, suggested,
                                        QStringLiteral("PDF files (*.pdf)"));
}

} // namespace

// The printer is set to its page format before the view is built on it, and the signals are
// connected before updatePreview asks for pages. Without the paintRequested connection the view
// would have nothing to show.
ReportPreviewWindow::ReportPreviewWindow(std::unique_ptr<ReportDocument> document,
                                         const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window), m_document(std::move(document)),
      m_previewPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(QStringLiteral("ReportPreviewWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setWindowIcon(BriefcaseIcon::icon());

    ReportPrinter::preparePrinter(*m_previewPrinter);
    m_previewPrinter->setDocName(title);
    m_view = new QPrintPreviewWidget(m_previewPrinter.get(), this);
    m_view->setObjectName(QStringLiteral("pageView"));
    m_view->setSinglePageViewMode();
    // The view emits this when it needs the pages; painting the held document means no data is
    // read again.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { (void)m_document->paintTo(*printer); });
    // This can fire before the toolbar exists, which is why updatePageText checks for the label.
    connect(m_view, &QPrintPreviewWidget::previewChanged, this,
            &ReportPreviewWindow::updatePageText);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("previewToolBar"));
    buildToolBar(bar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_view, 1);
    addShortcuts();

    // Keeps the window within nine tenths of the usable screen: with 1366 x 728 available the
    // limit is 1229 x 655, so the window opens at 900 x 655.
    QSize size(900, 1000);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);
    m_view->updatePreview();
    m_view->fitToWidth();
    updatePageText();
}

// Defined here, where ReportDocument and QPrinter are complete types; the header only declares
// them, and unique_ptr needs the full type to delete its object.
ReportPreviewWindow::~ReportPreviewWindow() = default;

// Buttons appear in the order of the calls below, with the page label between Previous and Next.
// The shortcuts named in the tips are only text here; addShortcuts makes them work, so a changed
// key must be changed in both places.
void ReportPreviewWindow::buildToolBar(QToolBar* bar) {
    // A button given an icon shows the icon alone, and one given an empty icon shows its text. The
    // bar owns each button.
    const auto button = [&](const char* name, const QString& text, const QString& tip,
                            const QIcon& icon, void (ReportPreviewWindow::*slot)()) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(tip);
        if (!icon.isNull()) {
            b->setIcon(icon);
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    QStyle* s = style();
    button("cmdFirstPage", tr("First"), tr("First page (Ctrl+Home)"),
           s->standardIcon(QStyle::SP_MediaSkipBackward), &ReportPreviewWindow::showFirstPage);
    button("cmdPreviousPage", tr("Previous"), tr("Previous page (PgUp)"),
           s->standardIcon(QStyle::SP_MediaSeekBackward), &ReportPreviewWindow::showPreviousPage);
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    m_pageLabel->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(m_pageLabel);
    button("cmdNextPage", tr("Next"), tr("Next page (PgDn)"),
           s->standardIcon(QStyle::SP_MediaSeekForward), &ReportPreviewWindow::showNextPage);
    button("cmdLastPage", tr("Last"), tr("Last page (Ctrl+End)"),
           s->standardIcon(QStyle::SP_MediaSkipForward), &ReportPreviewWindow::showLastPage);
    bar->addSeparator();
    button("cmdZoomOut", tr("Zoom out"), tr("Zoom out (Ctrl+-)"), {},
           &ReportPreviewWindow::zoomOut);
    button("cmdZoomIn", tr("Zoom in"), tr("Zoom in (Ctrl++)"), {}, &ReportPreviewWindow::zoomIn);
    button("cmdFitWidth", tr("Fit width"), tr("Fit the page to the window's width"), {},
           &ReportPreviewWindow::fitWidth);
    bar->addSeparator();
    button("cmdPrint", tr("Print"), tr("Print to the default printer (Ctrl+P)"), {},
           &ReportPreviewWindow::printReport);
    // The returned button is kept only to enlarge its icon beyond the bar's usual size.
    QToolButton* exportButton =
        button("cmdExport", tr("Export"), tr("Export the report to a PDF file"),
               BriefcaseIcon::icon(), &ReportPreviewWindow::exportReport);
    exportButton->setIconSize(QSize(28, 28));
    bar->addSeparator();
    button("cmdClose", tr("Close"), tr("Close the preview (Esc)"), {},
           &ReportPreviewWindow::closePreview);
}

// Each shortcut is a child of the window and is deleted with it.
void ReportPreviewWindow::addShortcuts() {
    const auto shortcut = [this](const QKeySequence& keys, void (ReportPreviewWindow::*slot)()) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence(Qt::Key_PageUp), &ReportPreviewWindow::showPreviousPage);
    shortcut(QKeySequence(Qt::Key_PageDown), &ReportPreviewWindow::showNextPage);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Home), &ReportPreviewWindow::showFirstPage);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_End), &ReportPreviewWindow::showLastPage);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_P), &ReportPreviewWindow::printReport);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Plus), &ReportPreviewWindow::zoomIn);
    // On many keyboards plus is Shift and the equals key, so Ctrl with the unshifted key zooms in
    // as well.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &ReportPreviewWindow::zoomIn);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus), &ReportPreviewWindow::zoomOut);
    shortcut(QKeySequence(Qt::Key_Escape), &ReportPreviewWindow::closePreview);
}

int ReportPreviewWindow::currentPage() const {
    return m_view->currentPage();
}

int ReportPreviewWindow::pageCount() const {
    return m_view->pageCount();
}

QString ReportPreviewWindow::pageText() const {
    // Both numbers come from the view, not from the document, so the text matches what is on the
    // screen.
    return QStringLiteral("Page %1 of %2").arg(currentPage()).arg(pageCount());
}

double ReportPreviewWindow::zoomFactor() const {
    return m_view->zoomFactor();
}

void ReportPreviewWindow::updatePageText() {
    if (m_pageLabel)
        m_pageLabel->setText(pageText());
}

void ReportPreviewWindow::showFirstPage() {
    m_view->setCurrentPage(1);
    updatePageText();
}

// Stops at the first page: from page 1 the step gives 0, which is raised to 1.
void ReportPreviewWindow::showPreviousPage() {
    m_view->setCurrentPage(qMax(1, currentPage() - 1));
    updatePageText();
}

// Stops at the last page: from page 3 of 3 the step gives 4, which is lowered to 3.
void ReportPreviewWindow::showNextPage() {
    m_view->setCurrentPage(qMin(pageCount(), currentPage() + 1));
    updatePageText();
}

void ReportPreviewWindow::showLastPage() {
    m_view->setCurrentPage(pageCount());
    updatePageText();
}

// Closing also deletes the window, because of WA_DeleteOnClose, so a pointer to it must not be
// used afterwards.
void ReportPreviewWindow::closePreview() {
    close();
}

// A manual zoom ends the fit to the window's width until fitWidth is chosen again.
void ReportPreviewWindow::zoomIn() {
    m_view->zoomIn(kZoomStep);
}

void ReportPreviewWindow::zoomOut() {
    m_view->zoomOut(kZoomStep);
}

void ReportPreviewWindow::fitWidth() {
    m_view->fitToWidth();
}

// Prints through a printer of its own rather than the preview's, with the window title as the job
// name. Success is silent; a failure shows the reason and points to the PDF export.
void ReportPreviewWindow::printReport() {
    ReportPrinter::Result result;
    {
        // The inner block ends the wait cursor before a message box can open.
        const WaitCursor wait;
        result = ReportPrinter::print(*m_document, windowTitle());
    }
    if (result.outcome == ReportPrinter::Outcome::Printed)
        return;
    const QString hint =
        tr("You can save the report as a PDF file with the briefcase button instead.");
    Messages::show(this,
                   result.outcome == ReportPrinter::Outcome::NoPrinter ? MessageIcon::Warning
                                                                       : MessageIcon::Error,
                   tr("Print"), result.message + QLatin1Char('\n') + hint);
}

// Builds the name from the part of the title before the first " - ", with an underscore for each
// character outside a small portable set: "Tax/VAT - May" gives "Tax_VAT.pdf".
QString ReportPreviewWindow::suggestedFileName() const {
    QString name = windowTitle().section(QStringLiteral(" - "), 0, 0).trimmed();
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9 _.-]")), QStringLiteral("_"));
    if (name.isEmpty())
        name = QStringLiteral("Report");
    // The last export folder comes first, then the documents folder. A remembered folder that has
    // since been removed falls through to the home folder.
    QString folder = lastFolder();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A desktop without a documents folder: the home folder rather than wherever the
    // program happened to be started.
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

void ReportPreviewWindow::exportReport() {
    const QString caption = tr("Export report to PDF");
    QString fileName = installedChooser() ? installedChooser()(this, caption, suggestedFileName())
                                          : askForFile(this, caption, suggestedFileName());
    // An empty name means the user cancelled, so nothing is written and no message appears.
    if (fileName.isEmpty())
        return;
    // Only a name without any extension gets one: "march" becomes "march.pdf", but "march.txt"
    // stays as typed.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    exportTo(fileName);
}

// The refusal test comes before any writing, and it stands here rather than in exportReport so
// that direct callers go through it too. Both kinds of failure are shown to the user before false
// is returned.
bool ReportPreviewWindow::exportTo(const QString& fileName) {
    // Never over the program's own files (its databases, reports, executables).
    QString error;
    if (const auto refusal = OutputTarget::refusal(
            QFile::encodeName(fileName).toStdString(),
            OutputTarget::programFiles(
                QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString()))) {
        // The refusal text completes the sentence that begins with the file name.
        Messages::show(this, MessageIcon::Error, tr("Export"),
                       tr("The PDF file %1 %2").arg(fileName, QString::fromStdString(*refusal)));
        return false;
    }
    {
        const WaitCursor wait;
        error = m_document->writePdf(fileName);
    }
    if (!error.isEmpty()) {
        Messages::show(this, MessageIcon::Error, tr("Export"), error);
        return false;
    }
    // Reached only after a successful write, so a failed export leaves the next suggestion
    // unchanged. The absolute path keeps its meaning if the working directory changes.
    lastFolder() = QFileInfo(fileName).absolutePath();
    return true;
}

// Applies to every preview window, including those already open, since the chooser is looked up at
// each export.
void ReportPreviewWindow::setSaveFileChooser(SaveFileChooser chooser) {
    installedChooser() = std::move(chooser);
}

QString ReportPreviewWindow::lastExportFolder() {
    return lastFolder();
}
