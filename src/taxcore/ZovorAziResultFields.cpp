#include "taxcore/ZovorAziResultFields.h"

ResultFields ZovorAziResultFields(const ZovorAziResult& r) {
    using F = ResultField;
    return {F::number("taxableIncome", r.taxableIncome),
            F::number("age", r.age),
            F::number("rate", r.tax.rate),
            F::number("floor", r.tax.floor),
            F::number("ceiling", r.tax.ceiling),
            F::number("baseTax", r.tax.baseTax),
            F::number("portionTax", r.tax.portionTax),
            F::number("totalTax", r.totalTax),
            F::number("rebate", r.rebate),
            F::number("taxCommitment", r.taxCommitment),
            F::number("averageRateBeforeRebates", r.averageRateBeforeRebates),
            F::number("averageRateAfterRebates", r.averageRateAfterRebates)};
}
