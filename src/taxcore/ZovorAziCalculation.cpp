#include "taxcore/ZovorAziCalculation.h"

#include "common/Rounding.h"

namespace {
constexpr double kPercent = 100;
}

ZovorAziResult ZovorAziCalculation(double taxableIncome, short age, const TaxYear2023& year) {
    ZovorAziResult r;
    r.taxableIncome = taxableIncome;
    r.age = age;
    r.rebate = Rounding::floorRand(RebateForAge(age, year));
    r.tax = IncomeTaxScale(year).lookup(taxableIncome);
    r.averageRateBeforeRebates =
        r.tax.totalTax > 0 ? r.tax.totalTax / taxableIncome * kPercent : r.tax.rate;
    r.totalTax = r.tax.totalTax;
    r.taxCommitment = r.totalTax - r.rebate < 0 ? 0 : r.totalTax - r.rebate;
    const double after =
        r.tax.totalTax > 0 ? (r.tax.totalTax - r.rebate) / taxableIncome * kPercent : 0;
    r.averageRateAfterRebates = after < 0 ? 0 : after;
    return r;
}
