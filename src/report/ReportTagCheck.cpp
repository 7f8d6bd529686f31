#include "report/ReportTagCheck.h"

#include "report/ReportFieldFormat.h"

#include <QHash>
#include <QStringDecoder>

#include <vector>

namespace {

/// Calls `visit` with the content of every tag of a layout in order ("{{{x}}}" as "&x"),
/// until it gives false. False when a tag is not closed.
template <typename Visit> bool forEachTag(const std::string& layout, Visit&& visit) {
    std::size_t pos = 0;
    while ((pos = layout.find("{{", pos)) != std::string::npos) {
        const bool triple = layout.compare(pos, 3, "{{{") == 0;
        const std::string closing = triple ? "}}}" : "}}";
        const std::size_t start = pos + (triple ? 3 : 2);
        const std::size_t end = layout.find(closing, start);
        if (end == std::string::npos)
            return false;
        const QString content = QString::fromStdString(layout.substr(start, end - start));
        pos = end + closing.size();
        if (!visit(triple ? QStringLiteral("&") + content : content))
            return true;
    }
    return true;
}

/// What a name in a tag stands for.
struct Resolved {
    enum Kind { Nothing, Table, Value } kind = Nothing;
    const ReportTable* table = nullptr; ///< the table (Table), or the table a missing field lacks
    QString missingField;               ///< set when a table was found but not the field
};

/// A level of Mustache's context stack while the layout is walked.
struct Scope {
    const ReportTable* table = nullptr; ///< null for the root (the tables) and for plain values
    bool isRoot = false;
    std::string sectionName;
};

class Checker {
public:
    Checker(const QList<ReportTable>& tables, QString reportFile, QString databasePath)
        : m_report(std::move(reportFile)), m_database(std::move(databasePath)) {
        for (const ReportTable& table : tables) {
            m_tables.insert(table.schema.name, &table);
            QSet<QString>& keys = m_keys[&table];
            for (const TableColumn& column : table.schema.columns)
                for (const QString& key : ReportFieldFormat::keysOf(column))
                    keys.insert(key);
        }
        // The print's own object, checked as a table of its own keys.
        m_printObject.schema.name = QString::fromLatin1(ReportTagCheck::kPrintObject);
        m_tables.insert(m_printObject.schema.name, &m_printObject);
        for (const char* key : ReportTagCheck::kPrintKeys)
            m_keys[&m_printObject].insert(QString::fromLatin1(key));
        m_scopes.push_back({nullptr, true, {}});
    }

    QString run(const std::string& layout) {
        QString error;
        const bool closed = forEachTag(layout, [&](const QString& content) {
            error = tag(content);
            return error.isEmpty();
        });
        if (!closed)
            return message(QStringLiteral("has a tag that is not closed"));
        if (!error.isEmpty())
            return error;
        if (m_scopes.size() > 1)
            return message(QStringLiteral("leaves the section %1 open")
                               .arg(QString::fromStdString(m_scopes.back().sectionName)));
        return {};
    }

private:
    QString tag(const QString& content) {
        const QString trimmed = content.trimmed();
        if (trimmed.isEmpty())
            return message(QStringLiteral("has an empty tag"));
        const QChar sigil = trimmed.front();
        const QString name = trimmed.mid(1).trimmed();
        switch (sigil.unicode()) {
        case '!':
            return {};
        case '>':
            return message(
                QStringLiteral("includes another layout (%1), which reports do not do").arg(name));
        case '=':
            return message(QStringLiteral("changes the tag delimiters, which reports do not do"));
        case '/':
            if (m_scopes.size() < 2 || m_scopes.back().sectionName != name.toStdString())
                return message(QStringLiteral("closes a section %1 that is not open").arg(name));
            m_scopes.pop_back();
            return {};
        case '#':
        case '^': {
            const Resolved what = resolve(name);
            if (what.kind == Resolved::Nothing)
                return missing(name, what);
            // A section over a table looks into its record(s); an inverted section shows only
            // when there is nothing to look into, so it opens no table.
            const bool opensTable = sigil == QLatin1Char('#') && what.kind == Resolved::Table;
            m_scopes.push_back({opensTable ? what.table : nullptr, false, name.toStdString()});
            return {};
        }
        case '&':
        case '{': {
            const Resolved what = resolve(name);
            return what.kind == Resolved::Nothing ? missing(name, what) : QString();
        }
        default: {
            const Resolved what = resolve(trimmed);
            return what.kind == Resolved::Nothing ? missing(trimmed, what) : QString();
        }
        }
    }

    Resolved resolve(const QString& name) const {
        if (name == QLatin1String("."))
            return {Resolved::Value, nullptr, {}};
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        const QString head = dot < 0 ? name : name.left(dot);
        const QString rest = dot < 0 ? QString() : name.mid(dot + 1);
        Resolved best;
        for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
            if (scope->table && m_keys.value(scope->table).contains(head)) {
                if (dot < 0)
                    return {Resolved::Value, nullptr, {}};
                continue; // a field's text has no members
            }
            if (scope->isRoot) {
                const ReportTable* table = m_tables.value(head, nullptr);
                if (!table)
                    break;
                if (dot < 0)
                    return {Resolved::Table, table, {}};
                if (m_keys.value(table).contains(rest))
                    return {Resolved::Value, nullptr, {}};
                return {Resolved::Nothing, table, rest};
            }
            if (scope->table && dot < 0 && !best.table)
                best = {Resolved::Nothing, scope->table, head};
        }
        return best;
    }

    QString missing(const QString& name, const Resolved& what) const {
        if (what.table)
            return message(QStringLiteral("names the field \"%1\" of the table %2, which the "
                                          "report data database %3 does not have")
                               .arg(what.missingField, what.table->schema.name, m_database));
        const QString table = name.section(QLatin1Char('.'), 0, 0);
        return message(QStringLiteral("names the table \"%1\", which the report data database %2 "
                                      "does not have")
                           .arg(table, m_database));
    }

    QString message(const QString& what) const {
        return QStringLiteral("The report %1 %2.").arg(m_report, what);
    }

    QString m_report;
    QString m_database;
    ReportTable m_printObject;
    QHash<QString, const ReportTable*> m_tables;
    QHash<const ReportTable*, QSet<QString>> m_keys;
    std::vector<Scope> m_scopes;
};

} // namespace

QString ReportTagCheck::checkText(const std::string& layout, const QString& reportFile) {
    const auto refused = [&reportFile](const QString& why) {
        return QStringLiteral("The report file %1 %2, so no report was run.").arg(reportFile, why);
    };
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(QByteArrayView(layout.data(), qsizetype(layout.size())));
    if (utf8.hasError())
        return refused(QStringLiteral("is not a report layout (it is not text)"));
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\r' && c != u'\t' &&
            c != u'\f')
            return refused(QStringLiteral("is not a report layout (it is not text)"));
    if (text.trimmed().isEmpty())
        return refused(QStringLiteral("is empty"));
    if (text.contains(QLatin1String("<html"), Qt::CaseInsensitive) &&
        !text.contains(QLatin1String("</html>"), Qt::CaseInsensitive))
        return refused(QStringLiteral("is cut short (its layout has no end: no </html>)"));
    return {};
}

QString ReportTagCheck::checkShows(const std::string& layout, const QStringList& printTables,
                                   const QString& reportFile) {
    const QStringList named = tablesNamed(layout, printTables);
    for (const QString& table : printTables)
        if (!named.contains(table))
            return QStringLiteral("The report file %1 is not the layout of this print: it shows "
                                  "nothing of the table %2, so no report was run.")
                .arg(reportFile, table);
    return {};
}

QString ReportTagCheck::check(const std::string& layout, const QList<ReportTable>& tables,
                              const QString& reportFile, const QString& databasePath) {
    return Checker(tables, reportFile, databasePath).run(layout);
}

namespace {

/// A tag's name without its sigil ("#", "^", "/", "&", "{"); empty for a comment.
QString tagName(const QString& content) {
    QString name = content.trimmed();
    if (name.startsWith(QLatin1Char('!')))
        return {};
    if (!name.isEmpty() && QStringLiteral("#^/&{").contains(name.front()))
        name = name.mid(1).trimmed();
    return name;
}

} // namespace

QSet<QString> ReportTagCheck::namesUsed(const std::string& layout) {
    QSet<QString> names;
    forEachTag(layout, [&](const QString& content) {
        const QString name = tagName(content);
        if (!name.isEmpty())
            names.insert(name.section(QLatin1Char('.'), -1));
        return true;
    });
    return names;
}

QStringList ReportTagCheck::tablesNamed(const std::string& layout, const QStringList& tableNames) {
    QStringList named;
    forEachTag(layout, [&](const QString& content) {
        const QString name = tagName(content); // a comment names nothing
        const QString head = name.section(QLatin1Char('.'), 0, 0);
        if (tableNames.contains(head) && !named.contains(head))
            named.append(head);
        return true;
    });
    return named;
}
