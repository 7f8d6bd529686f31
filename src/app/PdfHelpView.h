#pragma once

#include "app/HelpDocumentView.h"

class QPdfDocument;
class QPdfView;

/// The help document shown by Qt's PDF viewer, fitted to the width, all pages one below the
/// other. Built into the help viewer module only.
class PdfHelpView : public HelpDocumentView {
public:
    PdfHelpView(const QString& path, QWidget* parent);

    int pageCount() const override;
    int showSection(const QString& heading) override;

private:
    QPdfDocument* m_document;
    QPdfView* m_view;
};
