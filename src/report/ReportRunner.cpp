#include "report/ReportRunner.h"

#include "controls/Messages.h"
#include "controls/WaitCursor.h"
#include "report/ReportDocument.h"
#include "report/ReportPreviewWindow.h"
#include "report/ReportPrinter.h"
#include "report/ReportRenderer.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

ReportRunner::ReportRunner(QString programFolder, QWidget* windowParent, QObject* parent)
    : QObject(parent), m_programFolder(std::move(programFolder)), m_windowParent(windowParent),
      m_reportDatabase(QDir(m_programFolder).filePath(QStringLiteral("Crysprin.db"))) {}

ReportRunner::~ReportRunner() = default;

void ReportRunner::setReportFile(const QString& fileName) {
    m_reportFile = ReportRenderer::reportPath(m_programFolder, fileName);
}

void ReportRunner::setWindowTitle(const QString& title) {
    m_windowTitle = title;
}

QString ReportRunner::titleToShow() const {
    if (!m_windowTitle.isEmpty())
        return m_windowTitle;
    return QFileInfo(m_reportFile).completeBaseName();
}

bool ReportRunner::run() {
    return runReport(nullptr);
}

bool ReportRunner::print(const PrintJob& job) {
    setReportFile(QString::fromStdString(job.reportFile));
    m_windowTitle = ReportRenderer::titleOf(job);
    return runReport(&job);
}

bool ReportRunner::runReport(const PrintJob* job) {
    if (m_destination != short(PrintDestination::Preview) &&
        m_destination != short(PrintDestination::Printer))
        return false;
    QWidget* parent = m_windowParent.data();
    if (m_reportFile.isEmpty()) {
        Messages::show(parent, MessageIcon::Error, tr("Report"),
                       tr("No report file was named, so no report was run."));
        return false;
    }

    QString error;
    std::unique_ptr<ReportDocument> document;
    {
        const WaitCursor wait;
        document =
            job ? ReportRenderer::buildPrint(*job, m_programFolder, m_reportDatabase, error)
                : ReportRenderer::build(m_reportFile, m_reportDatabase, titleToShow(), error);
    }
    if (!document) {
        Messages::show(parent, MessageIcon::Error, tr("Report"), error);
        return false;
    }
    if (m_destination == short(PrintDestination::Preview))
        return openPreview(std::move(document));

    ReportPrinter::Result printed;
    {
        const WaitCursor wait;
        printed = ReportPrinter::print(*document, titleToShow());
    }
    if (printed.outcome == ReportPrinter::Outcome::Printed)
        return true;
    const MessageReply reply = Messages::show(
        parent, MessageIcon::Question, tr("Print"),
        printed.message + QLatin1Char('\n') +
            tr("Would you like to see the report in the preview window instead? From there you "
               "can also save it as a PDF file."),
        MessageButtons::YesNo);
    if (reply != MessageReply::Yes)
        return false;
    return openPreview(std::move(document));
}

bool ReportRunner::openPreview(std::unique_ptr<ReportDocument> document) {
    auto* window = new ReportPreviewWindow(std::move(document), titleToShow(), m_windowParent);
    m_lastPreview = window;
    window->show();
    window->raise();
    window->activateWindow();
    emit previewOpened(window);
    return true;
}

ReportPreviewWindow* ReportRunner::lastPreviewWindow() const {
    return m_lastPreview.data();
}
