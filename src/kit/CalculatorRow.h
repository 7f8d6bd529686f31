#pragma once

#include "common/DisplayMask.h"
#include "common/FieldLimits.h"

#include <QString>

#include <functional>
#include <limits>
#include <string>

/// One row of a calculator window as the window's table declares it: the label the clerk reads,
/// the control's object name, the kind of field with its limits and display mask, and its
/// mirror: where a typed value goes at once, or, for a result, the figure it shows after a
/// calculation. RowGrid makes the rows of a table.
struct CalculatorRow {
    enum class Field {
        WholeRand,    ///< an amount typed in whole rand
        RandAndCents, ///< an amount typed in rand and cents
        Count,        ///< a whole number of a 16-bit count (age, beneficiaries, days)
        Percentage,   ///< a rate in per cent, to three decimals
        Date,         ///< a "dd/mm/yyyy" date
        Text,         ///< a description of at most `length` characters
        Year,         ///< a year between `minimum` and `maximum`, typed as text
        Result,       ///< a figure the calculation shows; it takes no typing and no Tab
    };

    QString label; ///< as the window shows it
    QString objectName;
    /// The input the row takes as its engine names it ("salary", "startDate"): a refusal that
    /// names this key puts the focus in this row's field. Empty for a row no engine refuses.
    std::string key;
    Field field = Field::WholeRand;
    QString before = QStringLiteral("R"); ///< what stands before the field: "R" for an amount
    QString after;                        ///< the unit that follows the field ("% p.a.")
    DisplayMask mask = DisplayMask::Whole;
    double minimum = -FieldLimits::kLargestAmount;
    double maximum = FieldLimits::kLargestAmount;
    std::function<void(double)> store;  ///< a number typed: where it goes
    std::function<void(int)> storeDate; ///< a date accepted, as a day serial: where it goes
    std::function<double()> shows;      ///< a result: the figure it shows
    std::function<void(const QString&)> storeText; ///< a text typed: where it goes
    int length = 0;                                ///< a text's most characters
    int width = 0; ///< 0: the grid's field width; below 0: the width of the field's column
    bool wholeNumber = false;   ///< a result shown as a whole number, rounded as one
    bool keptOnRefusal = false; ///< a result a refused calculation leaves as it stands

    static CalculatorRow wholeRand(const QString& label, const QString& objectName, double& mirror);
    /// A whole amount in rand whose typed value goes to `store`.
    static CalculatorRow wholeRand(const QString& label, const QString& objectName,
                                   std::function<void(double)> store);
    static CalculatorRow randAndCents(const QString& label, const QString& objectName,
                                      double& mirror);
    /// From 0 to the largest 16-bit count, kept in `mirror` (a short or an int).
    template <typename Whole>
    static CalculatorRow count(const QString& label, const QString& objectName, Whole& mirror) {
        CalculatorRow row = made(label, objectName, Field::Count, false, DisplayMask::Whole);
        row.minimum = 0;
        row.maximum = std::numeric_limits<short>::max();
        row.store = [&mirror](double v) { mirror = static_cast<Whole>(v); };
        return row;
    }
    /// A rate in per cent kept in `mirror`, between `lowest` and `highest`.
    static CalculatorRow percentage(const QString& label, const QString& objectName, double& mirror,
                                    double lowest, double highest);
    static CalculatorRow date(const QString& label, const QString& objectName, int& mirror);
    /// An amount in rand the calculation shows through `mask`, read from `source`.
    static CalculatorRow result(const QString& label, const QString& objectName, DisplayMask mask,
                                const double& source);

    /// A result the window shows itself.
    static CalculatorRow result(const QString& label, const QString& objectName, DisplayMask mask);
    /// A whole number the window shows itself (a count of days), without the "R".
    static CalculatorRow wholeResult(const QString& label, const QString& objectName);
    /// A description of at most `length` characters, kept in `mirror`; it takes the width of
    /// its columns.
    static CalculatorRow text(const QString& label, const QString& objectName, int length,
                              std::string& mirror);
    /// A description whose typed text goes to `store`.
    static CalculatorRow text(const QString& label, const QString& objectName, int length,
                              std::function<void(const QString&)> store);
    /// A year from `earliest` to `latest`, typed as text, kept in `mirror`.
    static CalculatorRow year(const QString& label, const QString& objectName, int earliest,
                              int latest, std::function<void(const QString&)> store);
    /// The same row at a width of its own.
    CalculatorRow wide(int pixels) &&;

    /// The same row without the "R" column (its label carries it, or it is no amount).
    CalculatorRow withoutRand() &&;
    /// The same row with other words before and after its field.
    CalculatorRow between(const QString& shownBefore, const QString& shownAfter) &&;
    /// The same row typed through another mask.
    CalculatorRow shownAs(DisplayMask shownMask) &&;
    /// The same row with other limits.
    CalculatorRow within(double lowest, double highest) &&;
    /// The same row for the input its engine names `domainKey`.
    CalculatorRow keyed(std::string domainKey) &&;
    /// The same row with its typed number going to `where` instead of its mirror.
    CalculatorRow storing(std::function<void(double)> where) &&;
    /// The same result, left standing by a refused calculation.
    CalculatorRow keptAfterRefusal() &&;

private:
    static CalculatorRow made(const QString& label, const QString& objectName, Field field,
                              bool rand, DisplayMask mask);
};
