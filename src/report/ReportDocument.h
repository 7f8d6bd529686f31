#pragma once

#include "common/PrintLanguage.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QTextDocument>

class QIODevice;
class QPagedPaintDevice;
class QPainter;

/// A filled-in report, laid out on A4 pages with a footer on every page ("Page x of y" and the
/// print date, in the printout's language: "Bladsy x van y" in Afrikaans). It paints its pages to
/// any paged device: the preview's printer, a real printer or a PDF file. It holds the figures it
/// was made from, so a preview that stays open keeps showing them whatever is printed later.
class ReportDocument {
public:
    /// Lays out the HTML. The title is the preview window's; the print date goes in the footer.
    /// An image the HTML names "chart:NAME" is taken from `images` under NAME.
    ReportDocument(const QString& html, const QString& title, const QDate& printDate,
                   const QList<QPair<QString, QImage>>& images = {},
                   PrintLanguage language = PrintLanguage::English);
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;

    int pageCount() const;
    const QString& title() const { return m_title; }
    /// The report's own heading, the title its PDF carries: the layout's <title> when it gives
    /// one ("Monthly Check"), else the window title.
    QString heading() const;
    PrintLanguage language() const { return m_language; }
    const QDate& printDate() const { return m_printDate; }
    /// Whom the printout is for, as its layout declares it in the filled-in HTML:
    /// <meta name="trelvan-for" content="...">; empty when it names nobody.
    const QString& personNamed() const { return m_for; }
    /// The heading of every page after the first (empty on the first, 0-based): the report's
    /// heading and whom it is for, at the left, and "continued" ("vervolg") at the right.
    QString runningHeadLeft(int pageIndex) const;
    QString runningHeadRight(int pageIndex) const;
    /// The footer text of a page (0-based): "dd/mm/yyyy" and "Page x of y".
    QString footerDate() const;
    QString footerPage(int pageIndex) const;
    /// The report's text without layout, for a quick look.
    QString plainText() const { return m_document.toPlainText(); }

    /// Sets the device to A4 portrait with the whole sheet addressable (the layout keeps its own
    /// margins). Call before painting to a device whose layout can still change.
    static void prepareDevice(QPagedPaintDevice& device);

    /// Paints one page (0-based) with a painter whose unit is the CSS pixel of ReportPage.
    void paintPage(QPainter& painter, int pageIndex) const;

    /// Paints every page to the device, one sheet each. Empty when done, else why not.
    [[nodiscard]] QString paintTo(QPagedPaintDevice& device) const;

    /// Writes the report as a PDF to a device open for writing. Empty when done, else why not.
    [[nodiscard]] QString writePdf(QIODevice& device) const;

    /// Writes the report as a PDF file by the program's one output rule (OutputFile): a regular
    /// file appears only when it is complete and keeps its permissions, a link is replaced, a
    /// device is written in place. Empty when done, else a message naming the file.
    [[nodiscard]] QString writePdf(const QString& fileName) const;

private:
    /// The page (0-based) a height in the laid-out body falls on.
    static int pageOf(double y);
    /// Moves a table or a row list that would start at a page's foot, with no room for its
    /// heading and its first rows, to the next page together with the paragraph above it; and a
    /// block kept whole that would run across a page's foot, by itself.
    void keepListsOffPageFoot();

    QImage m_layoutDevice; ///< pins the layout at 96 dots per inch whatever the screen
    QTextDocument m_document;
    QString m_title;
    QString m_for;
    QDate m_printDate;
    PrintLanguage m_language;
};
