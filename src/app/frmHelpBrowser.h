#pragma once

#include <QWidget>

class HelpDocumentView;

/// The help window: an ordinary top-level window of its own (no owner, so the main window can
/// cover it) that shows the help document fitted to its width; Escape closes it. A missing or
/// unreadable document (or a missing help viewer module) leaves the window empty, without a
/// message.
class frmHelpBrowser : public QWidget {
    Q_OBJECT
public:
    explicit frmHelpBrowser(const QString& helpDocumentPath, QWidget* parent = nullptr);

    /// Pages of the document shown (0 when it could not be opened).
    int pageCount() const;

    /// Turns to the first page with a line that reads `heading`; the page shown when there is
    /// none. Gives back the page turned to (-1 when none).
    int showSection(const QString& heading);

private:
    HelpDocumentView* m_view = nullptr;
};
