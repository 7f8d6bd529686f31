#pragma once

#include "report/TableSchema.h"

#include <QSet>
#include <QStringList>
#include <QVariant>

#include <kainjow/mustache.hpp>

/// How a report layout sees one field: the names it may use in a tag and the text each gives.
/// Every number is formatted by the program's one display formatter, so a figure on paper reads
/// as it does on the screen.
///
/// For a field F (tags are written {{table.F}} for a one-record table, {{F}} inside a row
/// table's section):
///
///   text field     F        the text, HTML-escaped
///                  F_has    true when the text is not blank (for {{#..}} / {{^..}} sections)
///   number field   F        whole-number fields: the number ("40");
///                           other fields: "# ### ### ##0.00 " (thousands spaced, two decimals)
///                  F_0      " 0"      whole rand
///                  F_1      " 0.0"    one decimal
///                  F_2      " 0.00"   two decimals
///                  F_3      " 0.000"  three decimals (rates)
///                  F_grid   "# ### ### ###.00" (0.50 shows "0.50")
///                  F_g0     "# ### ### ##0"  whole rand or kilometres, thousands spaced
///                  F_raw    the value as stored, without formatting ("0.8", "226001.5")
///                  F_date   a day number shown as "dd/mm/yyyy" (empty for an unset date)
///                  F_has    true when the number is not 0
///
/// An empty (NULL) field gives "" for every text and false for F_has.
namespace ReportFieldFormat {

/// Every tag name a field offers, F itself first.
QStringList keysOf(const TableColumn& column);

/// Puts the field's texts into a record's Mustache object under the names of keysOf; with
/// `wanted`, only under the names it holds (the names a layout uses).
void addField(kainjow::mustache::object& record, const TableColumn& column, const QVariant& value,
              const QSet<QString>* wanted = nullptr);

} // namespace ReportFieldFormat
