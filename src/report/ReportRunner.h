#pragma once

#include "common/PrintJob.h"
#include "report/PrintDestination.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class ReportPreviewWindow;

/// The report engine of the main window, shared by every calculator. A calculator gives it the
/// report file, the preview window's title and the destination, then runs it; the report shows
/// what ReportStore has just written to the report data database.
///
/// Its settings persist from one run to the next: a run that sets no title shows the previous
/// run's title. A destination other than Preview (0) or Printer (1) runs nothing. Every failure
/// (missing report file, database, table or field; no printer) is told to the user through the
/// message service and run() gives false, so the calculator stays as it was.
class ReportRunner : public QObject {
    Q_OBJECT
public:
    /// Reports and the report data database (Crysprin.db) lie in the program folder. Preview
    /// windows and messages belong to `windowParent` (the main window), may be null.
    explicit ReportRunner(QString programFolder, QWidget* windowParent = nullptr,
                          QObject* parent = nullptr);
    ~ReportRunner() override;

    /// The report file in the program folder, by its name ("snaptep.rpt"; a leading "\" or "/"
    /// as the calculators write it is dropped). Only the file name counts: a path cannot lead
    /// out of the program folder.
    void setReportFile(const QString& fileName);
    /// Full path of the report file to run, empty until one is set.
    QString reportFile() const { return m_reportFile; }

    void setWindowTitle(const QString& title);
    QString windowTitle() const { return m_windowTitle; }

    void setDestination(short destination) { m_destination = destination; }
    void setDestination(PrintDestination destination) { m_destination = short(destination); }
    short destination() const { return m_destination; }

    /// The database the reports read; Crysprin.db in the program folder unless set.
    void setReportDatabase(const QString& path) { m_reportDatabase = path; }
    QString reportDatabase() const { return m_reportDatabase; }

    /// Runs the report to the destination. True when it was shown or printed.
    bool run();

    /// A calculator's print: writes the job's record and rows and runs its report, with its
    /// title, to the destination; the report shows exactly what this job wrote (the write and
    /// the read are one transaction). True when it was shown or printed; on a fault the user is
    /// told and nothing is written.
    bool print(const PrintJob& job);

    /// The preview window the last run opened, while it is open (null otherwise). The preview
    /// is not modal: the run returns as soon as it shows.
    ReportPreviewWindow* lastPreviewWindow() const;

signals:
    /// A preview window has just been opened and shown.
    void previewOpened(ReportPreviewWindow* window);

private:
    bool runReport(const PrintJob* job);
    bool openPreview(std::unique_ptr<class ReportDocument> document);
    QString titleToShow() const;

    QString m_programFolder;
    QPointer<QWidget> m_windowParent;
    QString m_reportFile;
    QString m_windowTitle;
    QString m_reportDatabase;
    short m_destination = short(PrintDestination::Preview);
    QPointer<ReportPreviewWindow> m_lastPreview;
};
