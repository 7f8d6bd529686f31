#include "finance/InflationProjection.h"

namespace Inflation {

InflationProjection project(double presentCost, double periodYears, double rate) {
    InflationProjection projection{presentCost, presentCost, false};
    for (double year = 1; year <= periodYears; ++year) {
        const double futureCost = projection.futureCost + projection.futureCost * rate / 100;
        const double buyingPower =
            projection.buyingPower - rate * projection.buyingPower / (rate + 100);
        // Once a year changes neither figure (a rate of 0, or figures beyond any number), no
        // later year will: the remaining years need not be walked.
        if (futureCost == projection.futureCost && buyingPower == projection.buyingPower)
            break;
        projection.futureCost = futureCost;
        projection.buyingPower = buyingPower;
    }
    projection.futureCostTooLarge = projection.futureCost > kLargestShownCost;
    return projection;
}

} // namespace Inflation
