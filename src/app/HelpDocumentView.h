#pragma once

#include <QWidget>

/// The view of the help document inside the help window. The PDF viewer behind it comes from
/// the help viewer module (HelpViewerModule), loaded the first time the help is opened, so the
/// PDF libraries are not loaded when the program starts.
class HelpDocumentView : public QWidget {
public:
    using QWidget::QWidget;

    /// Pages of the document shown (0 when it could not be opened).
    virtual int pageCount() const = 0;

    /// Turns to the first page with a line that reads `heading`; the page shown stays when
    /// there is none. Gives back the page turned to (-1 when none).
    virtual int showSection(const QString& heading) = 0;
};

/// What the module exports, under the name kHelpViewFactoryName: a view of the document at
/// `path` (an empty view when the document is missing or unreadable).
using HelpViewFactory = HelpDocumentView* (*)(const QString& path, QWidget* parent);
inline constexpr char kHelpViewFactoryName[] = "trelvanCreateHelpView";
