#pragma once

#include <QWidget>

class QPdfDocument;
class QPdfView;

/// The help window: a top-level window of its own that shows the help document fitted to its
/// width. A missing or unreadable document leaves the window empty, without a message.
class frmHelpBrowser : public QWidget {
    Q_OBJECT
public:
    explicit frmHelpBrowser(const QString& helpDocumentPath, QWidget* parent = nullptr);

    /// Pages of the document shown (0 when it could not be opened).
    int pageCount() const;

private:
    QPdfDocument* m_document;
    QPdfView* m_view;
};
