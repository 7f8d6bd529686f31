#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QToolButton;
class ReportDocument;

/// The report preview: a window of its own with the calculator's title, the pages of one report
/// (page navigation, zoom), Print to the default printer, and the briefcase button that exports
/// the report as a PDF file. It keeps the report it was given, so later prints do not change it.
///
/// Keys: PgUp/PgDn previous and next page, Ctrl+Home/Ctrl+End first and last, Ctrl+P print,
/// Ctrl++/Ctrl+- zoom, Esc closes. The window deletes itself when closed.
class ReportPreviewWindow : public QWidget {
    Q_OBJECT
public:
    /// Asks where to save the PDF: (parent, caption, suggested path) -> chosen path, empty when
    /// the user cancels.
    using SaveFileChooser =
        std::function<QString(QWidget*, const QString& caption, const QString& suggested)>;

    ReportPreviewWindow(std::unique_ptr<ReportDocument> document, const QString& title,
                        QWidget* parent = nullptr);
    ~ReportPreviewWindow() override;

    const ReportDocument& document() const { return *m_document; }
    /// Current page, from 1.
    int currentPage() const;
    int pageCount() const;
    /// "Page x of y", as the toolbar shows it.
    QString pageText() const;
    double zoomFactor() const;

    /// Writes the report as a PDF; a failure is told to the user. True when written.
    bool exportTo(const QString& fileName);

    /// Replaces the file dialog of the briefcase button (tests); empty puts the dialog back.
    static void setSaveFileChooser(SaveFileChooser chooser);
    /// The folder of the last export in this run, where the next export starts.
    static QString lastExportFolder();

public slots:
    void showFirstPage();
    void showPreviousPage();
    void showNextPage();
    void showLastPage();
    void zoomIn();
    void zoomOut();
    void fitWidth();
    /// Prints to the default printer; says so when no printer is installed.
    void printReport();
    /// Asks for a file name (starting in the last export folder) and exports to it.
    void exportReport();
    void closePreview();

private:
    void buildToolBar(class QToolBar* bar);
    void addShortcuts();
    void updatePageText();
    QString suggestedFileName() const;

    std::unique_ptr<ReportDocument> m_document;
    std::unique_ptr<QPrinter> m_previewPrinter;
    QPrintPreviewWidget* m_view = nullptr;
    QLabel* m_pageLabel = nullptr;
};
