#include "kit/CalculatorRow.h"

#include <utility>

CalculatorRow CalculatorRow::made(const QString& label, const QString& objectName, Field field,
                                  bool rand, DisplayMask mask) {
    CalculatorRow row;
    row.label = label;
    row.objectName = objectName;
    row.field = field;
    if (!rand)
        row.before.clear();
    row.mask = mask;
    return row;
}

CalculatorRow CalculatorRow::wholeRand(const QString& label, const QString& objectName,
                                       double& mirror) {
    CalculatorRow row = made(label, objectName, Field::WholeRand, true, DisplayMask::Whole);
    row.store = [&mirror](double v) { mirror = v; };
    return row;
}

CalculatorRow CalculatorRow::wholeRand(const QString& label, const QString& objectName,
                                       std::function<void(double)> store) {
    CalculatorRow row = made(label, objectName, Field::WholeRand, true, DisplayMask::Whole);
    row.store = std::move(store);
    return row;
}

CalculatorRow CalculatorRow::randAndCents(const QString& label, const QString& objectName,
                                          double& mirror) {
    CalculatorRow row =
        made(label, objectName, Field::RandAndCents, true, DisplayMask::TwoDecimals);
    row.store = [&mirror](double v) { mirror = v; };
    return row;
}

CalculatorRow CalculatorRow::percentage(const QString& label, const QString& objectName,
                                        double& mirror, double lowest, double highest) {
    CalculatorRow row =
        made(label, objectName, Field::Percentage, false, DisplayMask::ThreeDecimals);
    row.minimum = lowest;
    row.maximum = highest;
    row.store = [&mirror](double v) { mirror = v; };
    return row;
}

CalculatorRow CalculatorRow::date(const QString& label, const QString& objectName, int& mirror) {
    CalculatorRow row = made(label, objectName, Field::Date, false, DisplayMask::Whole);
    row.storeDate = [&mirror](int serial) { mirror = serial; };
    return row;
}

CalculatorRow CalculatorRow::result(const QString& label, const QString& objectName,
                                    DisplayMask mask, const double& source) {
    CalculatorRow row = made(label, objectName, Field::Result, true, mask);
    row.shows = [&source] { return source; };
    return row;
}

CalculatorRow CalculatorRow::result(const QString& label, const QString& objectName,
                                    DisplayMask mask) {
    return made(label, objectName, Field::Result, true, mask);
}

CalculatorRow CalculatorRow::wholeResult(const QString& label, const QString& objectName) {
    CalculatorRow row = made(label, objectName, Field::Result, false, DisplayMask::Whole);
    row.wholeNumber = true;
    return row;
}

CalculatorRow CalculatorRow::text(const QString& label, const QString& objectName, int length,
                                  std::string& mirror) {
    CalculatorRow row = made(label, objectName, Field::Text, false, DisplayMask::Whole);
    row.length = length;
    row.width = -1;
    row.storeText = [&mirror](const QString& typed) { mirror = typed.toStdString(); };
    return row;
}

CalculatorRow CalculatorRow::storing(std::function<void(double)> where) && {
    store = std::move(where);
    return std::move(*this);
}

CalculatorRow CalculatorRow::text(const QString& label, const QString& objectName, int length,
                                  std::function<void(const QString&)> store) {
    CalculatorRow row = made(label, objectName, Field::Text, false, DisplayMask::Whole);
    row.length = length;
    row.width = -1;
    row.storeText = std::move(store);
    return row;
}

CalculatorRow CalculatorRow::year(const QString& label, const QString& objectName, int earliest,
                                  int latest, std::function<void(const QString&)> store) {
    CalculatorRow row = text(label, objectName, 0, std::move(store));
    row.field = Field::Year;
    row.minimum = earliest;
    row.maximum = latest;
    return row;
}

CalculatorRow CalculatorRow::wide(int pixels) && {
    width = pixels;
    return std::move(*this);
}

CalculatorRow CalculatorRow::keptAfterRefusal() && {
    keptOnRefusal = true;
    return std::move(*this);
}

CalculatorRow CalculatorRow::withoutRand() && {
    before.clear();
    return std::move(*this);
}

CalculatorRow CalculatorRow::between(const QString& shownBefore, const QString& shownAfter) && {
    before = shownBefore;
    after = shownAfter;
    return std::move(*this);
}

CalculatorRow CalculatorRow::shownAs(DisplayMask shownMask) && {
    mask = shownMask;
    return std::move(*this);
}

CalculatorRow CalculatorRow::within(double lowest, double highest) && {
    minimum = lowest;
    maximum = highest;
    return std::move(*this);
}

CalculatorRow CalculatorRow::keyed(std::string domainKey) && {
    key = std::move(domainKey);
    return std::move(*this);
}
