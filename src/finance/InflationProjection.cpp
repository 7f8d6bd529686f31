#include "finance/InflationProjection.h"

#include <string>

namespace Inflation {

namespace {

using R = WorkingRule;
using U = WorkingUnit;

/// One year's step: the increase of the cost and the buying power's loss.
void writeYear(Working& w, double year, const InflationProjection& before, double futureCost,
               double buyingPower, double rate, const std::string& previous) {
    const std::string group = "year" + Working::figure(year, 0);
    const auto key = [&](std::string_view name) { return Working::keyIn(group, name); };
    const auto from = [&](std::string_view name) {
        return previous.empty() ? std::string("presentCost") : Working::keyIn(previous, name);
    };
    w.add(key("increase"), {"Increase of the year: the cost x the rate"},
          before.futureCost * rate / 100, U::Rand, R::Product, {from("futureCost"), "rate"});
    w.add(key("futureCost"), {"Cost at the end of the year"}, futureCost, U::Rand, R::Sum,
          {from("futureCost"), key("increase")});
    w.add(key("buyingPower"), {"Buying power: last year's / the growth factor"}, buyingPower,
          U::Rand, R::Quotient, {from("buyingPower"), "growthFactor"});
}

} // namespace

InflationProjection project(double presentCost, double periodYears, double rate, Working* working) {
    InflationProjection projection{presentCost, presentCost, false};
    std::string previous;
    if (working) {
        working->add("presentCost", {"Present cost"}, presentCost, U::Rand);
        working->add("rate", {"Inflation rate a year"}, rate, U::Percent);
        working->add("growthFactor", {"Growth factor: 1 + the rate"}, 1 + rate / 100, U::Factor);
        working->add("period", {"Period"}, periodYears, U::Years);
    }
    for (double year = 1; year <= periodYears; ++year) {
        const double futureCost = projection.futureCost + projection.futureCost * rate / 100;
        const double buyingPower =
            projection.buyingPower - rate * projection.buyingPower / (rate + 100);
        // Once a year changes neither figure (a rate of 0, or figures beyond any number), no
        // later year will: the remaining years need not be walked.
        if (futureCost == projection.futureCost && buyingPower == projection.buyingPower)
            break;
        if (working) {
            writeYear(*working, year, projection, futureCost, buyingPower, rate, previous);
            previous = "year" + Working::figure(year, 0);
        }
        projection.futureCost = futureCost;
        projection.buyingPower = buyingPower;
    }
    projection.futureCostTooLarge = projection.futureCost > kLargestShownCost;
    if (working) {
        const std::string last = previous.empty() ? "presentCost" : previous + ".buyingPower";
        working->add("buyingPower", {"Buying power at the end of the period"},
                     projection.buyingPower, U::Rand, R::Sum, {last});
        working->add("futureCost", {"Future cost at the end of the period"}, projection.futureCost,
                     U::Rand, R::Sum,
                     {previous.empty() ? std::string("presentCost") : previous + ".futureCost"});
    }
    return projection;
}

} // namespace Inflation
