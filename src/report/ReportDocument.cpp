#include "report/ReportDocument.h"

#include "report/ReportPage.h"
#include "report/ReportRowList.h"
#include "storage/OutputFailure.h"
#include "storage/OutputFile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kDotsPerMetre = 3780; // 96 dots per inch
constexpr double kFooterPixelSize = 11.0;
/// The band in the top margin that holds the heading of the pages after the first.
constexpr double kRunningHeadHeight = 9.0 * ReportPage::kMillimetre;
/// A table keeps at least this many rows below its heading rows on the page where it starts.
constexpr int kRowsKeptWithHeading = 3;

QFont reportFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10.0);
    return font;
}

/// A heading never stands alone at a page's foot: one with no room below it for a few lines of
/// its text starts the next page instead. Headings are found in the order of the text, so each
/// is placed after the breaks above it have moved it.
void keepHeadingsWithTheirText(QTextDocument& document) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const double pageHeight = document.pageSize().height();
    const double roomForText =
        3.0 * QFontMetricsF(document.defaultFont(), layout->paintDevice()).lineSpacing();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || !block.next().isValid())
            continue;
        const QRectF heading = layout->blockBoundingRect(block);
        const double pageEnd = (std::floor(heading.top() / pageHeight) + 1.0) * pageHeight;
        if (heading.bottom() + roomForText <= pageEnd)
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
    }
}

/// The text a layout gives in <meta name="trelvan-for" content="...">, its HTML escapes read
/// back (the filled-in layout escapes what a clerk typed).
QString personNamedIn(const QString& html) {
    static const QRegularExpression meta(
        QStringLiteral(R"re(<meta\s+name\s*=\s*"trelvan-for"\s+content\s*=\s*"([^"]*)"\s*/?>)re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = meta.match(html);
    if (!match.hasMatch())
        return {};
    QString text = match.captured(1);
    text.replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text.simplified();
}

} // namespace

ReportDocument::ReportDocument(const QString& html, const QString& title, const QDate& printDate,
                               const QList<QPair<QString, QImage>>& images, PrintLanguage language)
    : m_layoutDevice(1, 1, QImage::Format_RGB32), m_title(title), m_for(personNamedIn(html)),
      m_printDate(printDate), m_language(language) {
    m_layoutDevice.setDotsPerMeterX(kDotsPerMetre);
    m_layoutDevice.setDotsPerMeterY(kDotsPerMetre);
    m_document.documentLayout()->setPaintDevice(&m_layoutDevice);
    m_document.setDefaultFont(reportFont());
    m_document.setDocumentMargin(0);
    m_document.setPageSize(QSizeF(ReportPage::kBodyWidth, ReportPage::kBodyHeight));
    for (const auto& [name, image] : images)
        m_document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart:") + name),
                               image);
    m_document.setHtml(html);
    ReportRowList::setTabStops(m_document, html);
    // Each paragraph keeps its shaped text once laid out, so that painting the pages does not
    // shape it all again (a fleet of cars is tens of thousands of lines).
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    // The whole text is laid out before any block moves to a next page: a page break set on
    // a layout still being made piece by piece leaves it ending at the break's page, and every
    // page after it would be lost.
    m_document.documentLayout()->documentSize();
    keepHeadingsWithTheirText(m_document);
    keepListsOffPageFoot();
    ReportRowList::repeatHeadings(m_document);
}

int ReportDocument::pageOf(double y) {
    return int(std::floor(y / ReportPage::kBodyHeight));
}

void ReportDocument::keepListsOffPageFoot() {
    // A list begins on paper with the paragraph above it, and keeps its heading and its first
    // rows with it: the block above and the last block kept, in the order of the text.
    std::vector<std::pair<QTextBlock, QTextBlock>> lists;
    for (QTextFrame* frame : m_document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        const int headingRows = table->format().headerRowCount();
        const int lastKept = std::min(table->rows(), headingRows + kRowsKeptWithHeading) - 1;
        if (lastKept >= 0)
            lists.emplace_back(m_document.findBlock(table->firstPosition()).previous(),
                               table->cellAt(lastKept, 0).lastCursorPosition().block());
    }
    // A block kept whole goes to the next page by itself: its first paragraph starts the page.
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next())
        if (block.userState() == ReportRowList::kHeading)
            lists.emplace_back(block.previous(),
                               ReportRowList::lastOfFirstRows(block, kRowsKeptWithHeading));
        else if (block.userState() == ReportRowList::kBlockStart)
            lists.emplace_back(block, ReportRowList::lastOfBlock(block));
    std::sort(lists.begin(), lists.end(), [](const auto& a, const auto& b) {
        return a.second.position() < b.second.position();
    });

    QAbstractTextDocumentLayout* layout = m_document.documentLayout();
    const auto moveToNextPage = [](const QTextBlock& above) {
        QTextCursor before(above);
        QTextBlockFormat breakBefore;
        breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        before.mergeBlockFormat(breakBefore);
    };
    // Every change of the text lays out again all that follows it, so moving the lists one by
    // one would take time in the square of their number (a fleet of company cars, two tables a
    // car). First the moves are all made in one edit, each list placed where the moves above it
    // take it: the text after a move goes down by as much as the move, which holds as long as
    // nothing between two lists breaks across a page.
    {
        QTextCursor edit(&m_document);
        edit.beginEditBlock(); // the layout stays as it was until the edit ends
        double shift = 0;      // how far the moves so far take the text below them
        for (const auto& [above, lastKept] : lists) {
            if (!above.isValid())
                continue;
            const double top = layout->blockBoundingRect(above).top() + shift;
            const double keptBottom = layout->blockBoundingRect(lastKept).bottom() + shift;
            if (pageOf(top) == pageOf(keptBottom - 1))
                continue;
            moveToNextPage(above);
            shift += (pageOf(top) + 1) * ReportPage::kBodyHeight - top;
        }
        edit.endEditBlock();
    }
    // Then, laid out again once, every list is looked at where it now stands, in the order of
    // the text, and one the forecast missed goes to the next page too (with the paragraph
    // above it, as the others).
    for (const auto& [above, lastKept] : lists) {
        // One already moved starts its page (its paragraph may stand a hair above the page's
        // top): moving it again would change nothing.
        if (!above.isValid() ||
            (above.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
            continue;
        const double top = layout->blockBoundingRect(above).top();
        const double keptBottom = layout->blockBoundingRect(lastKept).bottom();
        if (pageOf(top) != pageOf(keptBottom - 1))
            moveToNextPage(above);
    }
}

int ReportDocument::pageCount() const {
    return m_document.pageCount();
}

QString ReportDocument::footerDate() const {
    return m_printDate.toString(QStringLiteral("dd/MM/yyyy"));
}

QString ReportDocument::footerPage(int pageIndex) const {
    const QString pattern = m_language == PrintLanguage::Afrikaans
                                ? QStringLiteral("Bladsy %1 van %2")
                                : QStringLiteral("Page %1 of %2");
    return pattern.arg(pageIndex + 1).arg(pageCount());
}

QString ReportDocument::runningHeadLeft(int pageIndex) const {
    if (pageIndex <= 0)
        return {};
    // The preview's title ends in how to export it, which is no heading on paper.
    QString title = heading();
    if (const qsizetype cut = title.indexOf(QLatin1String(" - ")); cut > 0)
        title.truncate(cut);
    return m_for.isEmpty() ? title : title + QStringLiteral(" \u2014 ") + m_for;
}

QString ReportDocument::runningHeadRight(int pageIndex) const {
    if (pageIndex <= 0)
        return {};
    return m_language == PrintLanguage::Afrikaans ? QStringLiteral("vervolg")
                                                  : QStringLiteral("continued");
}

QString ReportDocument::heading() const {
    const QString own = m_document.metaInformation(QTextDocument::DocumentTitle).simplified();
    return own.isEmpty() ? m_title : own;
}

void ReportDocument::prepareDevice(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter,
                                     QMarginsF(0, 0, 0, 0)));
}

void ReportDocument::paintPage(QPainter& painter, int pageIndex) const {
    using namespace ReportPage;
    const double pageTop = pageIndex * kBodyHeight;

    painter.save();
    painter.translate(kMarginLeft, kMarginTop - pageTop);
    const QRectF body(0, pageTop, kBodyWidth, kBodyHeight);
    painter.setClipRect(body);
    QAbstractTextDocumentLayout::PaintContext context;
    // A line that starts the next page touches this one's foot: it is not drawn here (hidden by
    // the clip, it would still be in the PDF's text).
    context.clip = body.adjusted(0, 0, 0, -0.5);
    context.palette.setColor(QPalette::Text, Qt::black);
    m_document.documentLayout()->draw(&painter, context);
    painter.restore();

    if (pageIndex > 0) {
        // Every page after the first says what it continues and for whom, above its body.
        painter.save();
        QFont font = reportFont();
        font.setPixelSize(int(kFooterPixelSize));
        painter.setFont(font);
        painter.setPen(QColor(0x33, 0x33, 0x33));
        const QRectF head(kMarginLeft, kMarginTop - kRunningHeadHeight, kBodyWidth,
                          kRunningHeadHeight - 3);
        const QString right = runningHeadRight(pageIndex);
        const double rightWidth = QFontMetricsF(font, painter.device()).horizontalAdvance(right);
        const QString left = QFontMetricsF(font, painter.device())
                                 .elidedText(runningHeadLeft(pageIndex), Qt::ElideRight,
                                             head.width() - rightWidth - 12);
        painter.drawText(head, Qt::AlignLeft | Qt::AlignBottom, left);
        painter.drawText(head, Qt::AlignRight | Qt::AlignBottom, right);
        QPen rule(QColor(0x55, 0x55, 0x55));
        rule.setWidthF(0.75);
        painter.setPen(rule);
        painter.drawLine(QPointF(kMarginLeft, kMarginTop - 2),
                         QPointF(kWidth - kMarginRight, kMarginTop - 2));
        painter.restore();
    }

    painter.save();
    const double footerTop = kHeight - kMarginBottom - kFooterHeight;
    QPen rule(QColor(0x55, 0x55, 0x55));
    rule.setWidthF(0.75);
    painter.setPen(rule);
    painter.drawLine(QPointF(kMarginLeft, footerTop + 3),
                     QPointF(kWidth - kMarginRight, footerTop + 3));
    QFont font = reportFont();
    font.setPixelSize(int(kFooterPixelSize));
    painter.setFont(font);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    const QRectF text(kMarginLeft, footerTop + 6, kBodyWidth, kFooterHeight - 6);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, footerDate());
    painter.drawText(text, Qt::AlignRight | Qt::AlignTop, footerPage(pageIndex));
    painter.restore();
}

QString ReportDocument::paintTo(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device))
        return QStringLiteral("The report \"%1\" could not be started on its printer or file.")
            .arg(m_title);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(device.logicalDpiX() / ReportPage::kDotsPerInch,
                  device.logicalDpiY() / ReportPage::kDotsPerInch);
    const int pages = pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !device.newPage()) {
            painter.end();
            return QStringLiteral("The report \"%1\" stopped at page %2.")
                .arg(m_title)
                .arg(page + 1);
        }
        paintPage(painter, page);
    }
    if (!painter.end())
        return QStringLiteral("The report \"%1\" could not be finished.").arg(m_title);
    return {};
}

QString ReportDocument::writePdf(QIODevice& device) const {
    QPdfWriter writer(&device);
    writer.setTitle(heading());
    writer.setCreator(QStringLiteral("Trelvan 2023"));
    prepareDevice(writer);
    return paintTo(writer);
}

QString ReportDocument::writePdf(const QString& fileName) const {
    const auto cannotWrite = [&fileName](const QString& why) {
        return QStringLiteral("The PDF file %1 cannot be written: %2").arg(fileName, why);
    };
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    if (const QString error = writePdf(buffer); !error.isEmpty())
        return cannotWrite(error);
    try {
        OutputFile file(QFile::encodeName(fileName).toStdString());
        const bool written = std::fwrite(pdf.constData(), 1, static_cast<std::size_t>(pdf.size()),
                                         file.stream()) == static_cast<std::size_t>(pdf.size());
        if (!written)
            throw OutputFailure(std::strerror(errno));
        file.commit();
    } catch (const OutputFailure& failure) {
        return cannotWrite(QString::fromStdString(failure.what()));
    }
    return {};
}
