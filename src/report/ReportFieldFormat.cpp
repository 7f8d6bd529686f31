/*
 * Turns one stored value into the texts a layout can print, each filed under its tag name in the
 * record's Mustache object. A value takes one of three paths: a text column, an empty or
 * non-numeric value in a number column, or a real number. On each path a text is made only if the
 * caller wants its name. Nothing is kept between calls.
 */
#include "report/ReportFieldFormat.h"

#include "common/DaySerial.h"
#include "common/DisplayMask.h"

#include <cmath>

namespace {

using kainjow::mustache::data;

struct NumberVariant {
    const char* suffix;
    DisplayMask mask;
};
// keysOf and addField both loop over this table, so a row added here gives the layout a new name
// and its text together.
constexpr NumberVariant kMaskVariants[] = {
    {"_0", DisplayMask::Whole},       {"_1", DisplayMask::OneDecimal},
    {"_2", DisplayMask::TwoDecimals}, {"_3", DisplayMask::ThreeDecimals},
    {"_grid", DisplayMask::Grid},     {"_g0", DisplayMask::GroupedWhole},
};
constexpr const char* kRaw = "_raw";
constexpr const char* kDate = "_date";
constexpr const char* kHas = "_has";
using DisplayFormat::kNotAFigure;

/// Whole numbers beyond this are written as stored: they do not fit a 64-bit integer.
constexpr double kLargestWhole = 9.0e18;
/// Day numbers beyond this are no dates of this program.
constexpr double kLargestDay = 3.0e6;

// An Integer column is rounded to a whole number, so 39.6 gives "40". Other values keep up to 15
// significant digits, which drops binary noise: 0.1 + 0.2 gives "0.3".
std::string rawNumber(double value, ColumnKind kind) {
    if (!std::isfinite(value))
        return std::string(kNotAFigure);
    if (kind == ColumnKind::Integer && std::fabs(value) < kLargestWhole)
        return QString::number(std::llround(value)).toStdString();
    return QString::number(value, 'g', 15).toStdString();
}

std::string dateOf(double value) {
    // This test must come before the cast to int below, which a huge value would not fit.
    if (!std::isfinite(value) || std::fabs(value) > kLargestDay)
        return {};
    const long long serial = std::llround(value);
    if (serial == DaySerial::kDateNotSet)
        return {};
    return DaySerial::format(int(serial));
}

} // namespace

namespace ReportFieldFormat {

QStringList keysOf(const TableColumn& column) {
    QStringList keys{column.name, column.name + QLatin1String(kHas)};
    if (column.kind == ColumnKind::Text)
        return keys;
    for (const NumberVariant& variant : kMaskVariants)
        keys.append(column.name + QLatin1String(variant.suffix));
    keys.append(column.name + QLatin1String(kRaw));
    keys.append(column.name + QLatin1String(kDate));
    return keys;
}

void addField(kainjow::mustache::object& record, const TableColumn& column, const QVariant& value,
              const QSet<QString>* wanted) {
    const std::string name = column.name.toStdString();
    // Only the texts the layout names are made: a long schedule has thousands of fields.
    const auto wants = [&](const char* suffix) {
        return !wanted || wanted->contains(column.name + QLatin1String(suffix));
    };
    // The text is passed as a function so that the formatting itself is skipped for an unwanted
    // name.
    const auto put = [&](const char* suffix, auto&& text) {
        if (wants(suffix))
            record[name + suffix] = data(text());
    };
    const bool isNull = value.isNull() || !value.isValid();
    if (column.kind == ColumnKind::Text) {
        const QString text = isNull ? QString() : value.toString();
        put("", [&] { return text.toStdString(); });
        put(kHas, [&] { return !text.trimmed().isEmpty(); });
        return;
    }

    // Numeric text converts too: a stored "12.5" is formatted as a number, while "n/a" leaves
    // isNumber false.
    bool isNumber = false;
    const double number = isNull ? 0.0 : value.toDouble(&isNumber);
    if (isNull || !isNumber) {
        // An empty field, or text where a number belongs: show the text as it is.
        const std::string text = isNull ? std::string() : value.toString().toStdString();
        for (const QString& key : keysOf(column))
            if (!wanted || wanted->contains(key))
                record[key.toStdString()] = data(text);
        // Must follow the loop, which also wrote the text under F_has; this replaces it with the
        // true or false that sections test.
        put(kHas, [&] { return !isNull && !text.empty(); });
        return;
    }
    put("", [&] {
        return column.kind == ColumnKind::Integer
                   ? rawNumber(number, column.kind)
                   : DisplayFormat::format(number, DisplayMask::GridWithZero);
    });
    for (const NumberVariant& variant : kMaskVariants)
        put(variant.suffix, [&] { return DisplayFormat::format(number, variant.mask); });
    put(kRaw, [&] { return rawNumber(number, column.kind); });
    put(kDate, [&] { return dateOf(number); });
    put(kHas, [&] { return number != 0.0; });
}

} // namespace ReportFieldFormat
