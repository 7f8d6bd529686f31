#pragma once

#include <QPdfDocument>
#include <QString>

#include <filesystem>

/// What the PDF tests of trelvan-calc share.
namespace PdfTestSupport {

/// The text of every page of a PDF file; empty when it cannot be read.
inline QString pdfText(const QString& path) {
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None)
        return {};
    QString text;
    for (int page = 0; page < document.pageCount(); ++page)
        text += document.getAllText(page).text() + "\n";
    return text;
}

inline std::filesystem::path fs(const QString& path) {
    return path.toStdString();
}

} // namespace PdfTestSupport
