#include "report/ReportRowList.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QList>
#include <QStringView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextOption>

#include <cmath>
#include <optional>

namespace {

using Tabs = QList<QTextOption::Tab>;

constexpr QStringView kTabsProperty = u"-trelvan-tabs:";

/// "center 54 right 250": a kind and a position in CSS pixels, again and again. Nothing for a
/// declaration it cannot read whole.
std::optional<Tabs> readTabs(QStringView declaration) {
    const QList<QStringView> words = declaration.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() % 2 != 0)
        return std::nullopt;
    Tabs tabs;
    for (qsizetype i = 0; i < words.size(); i += 2) {
        bool number = false;
        const double position = words.at(i + 1).toDouble(&number);
        if (!number || position < 0)
            return std::nullopt;
        const QStringView kind = words.at(i);
        if (kind == u"left")
            tabs.append(QTextOption::Tab(position, QTextOption::LeftTab));
        else if (kind == u"right")
            tabs.append(QTextOption::Tab(position, QTextOption::RightTab));
        else if (kind == u"center")
            tabs.append(QTextOption::Tab(position, QTextOption::CenterTab));
        else
            return std::nullopt;
    }
    return tabs;
}

/// Every tab declaration of the HTML, in the order of the text; nothing when one cannot be read.
std::optional<QList<Tabs>> declaredTabs(const QString& html) {
    QList<Tabs> declared;
    QHash<QStringView, Tabs> read; // the rows of a list repeat one declaration
    for (qsizetype at = html.indexOf(kTabsProperty); at >= 0;
         at = html.indexOf(kTabsProperty, at)) {
        at += kTabsProperty.size();
        qsizetype end = at;
        while (end < html.size() && html.at(end) != u';' && html.at(end) != u'"')
            ++end;
        const QStringView declaration = QStringView(html).mid(at, end - at).trimmed();
        auto known = read.constFind(declaration);
        if (known == read.constEnd()) {
            std::optional<Tabs> tabs = readTabs(declaration);
            if (!tabs)
                return std::nullopt;
            known = read.insert(declaration, *tabs);
        }
        declared.append(*known);
        at = end;
    }
    return declared;
}

bool isMarked(const QTextBlock& block) {
    const int state = block.userState();
    return state >= ReportRowList::kHeading && state <= ReportRowList::kBlockLine;
}

/// The page a one-line paragraph is printed on: a line with no room left on a page moves to the
/// next, the space above it staying on the page before.
int pageOf(const QTextDocument& document, const QTextBlock& block) {
    const double bottom = document.documentLayout()->blockBoundingRect(block).bottom();
    return int(std::floor((bottom - 1) / document.pageSize().height()));
}

/// Puts a copy of the heading, starting a new page, just before the row.
QTextBlock insertHeadingBefore(const QTextBlock& row, const QTextBlock& heading) {
    QTextCursor headingText(heading);
    headingText.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    const QTextDocumentFragment text = headingText.selection();

    QTextBlockFormat format = heading.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor cursor(row.previous());
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertBlock(format, heading.charFormat());
    cursor.insertFragment(text);
    QTextBlock copy = cursor.block();
    copy.setUserState(ReportRowList::kHeading);
    return copy;
}

} // namespace

namespace ReportRowList {

void setTabStops(QTextDocument& document, const QString& html) {
    const std::optional<QList<Tabs>> declared = declaredTabs(html);
    if (!declared)
        return;
    QList<QTextBlock> marked;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (isMarked(block))
            marked.append(block);
    if (marked.size() != declared->size())
        return;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (qsizetype i = 0; i < marked.size(); ++i) {
        QTextBlockFormat format;
        format.setTabPositions(declared->at(i));
        cursor.setPosition(marked.at(i).position());
        cursor.mergeBlockFormat(format);
    }
    cursor.endEditBlock();
}

QTextBlock lastOfFirstRows(const QTextBlock& heading, int rows) {
    QTextBlock last = heading;
    for (int i = 0; i < rows && last.next().isValid() && last.next().userState() == kRow; ++i)
        last = last.next();
    return last;
}

QTextBlock lastOfBlock(const QTextBlock& start) {
    QTextBlock last = start;
    while (last.next().isValid() && last.next().userState() == kBlockLine)
        last = last.next();
    return last;
}

void repeatHeadings(QTextDocument& document) {
    QTextBlock heading;
    int headingPage = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.userState() == kHeading) {
            heading = block;
            headingPage = pageOf(document, block);
        } else if (block.userState() != kRow) {
            heading = QTextBlock();
        } else if (heading.isValid() && block.previous() != heading) {
            if (const int page = pageOf(document, block); page != headingPage) {
                heading = insertHeadingBefore(block, heading);
                headingPage = page;
                block = heading; // the row comes next, under its heading
            }
        }
    }
}

} // namespace ReportRowList
