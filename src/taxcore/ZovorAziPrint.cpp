#include "taxcore/ZovorAziPrint.h"

#include "taxcore/TaxYear2023.h"

namespace ZovorAziPrint {

PrintRecord record(const ZovorAziPrintValues& v) {
    return {
        {"AGE", v.age},
        {"TAXINCOME", v.taxableIncome},
        {"TAXTOPAY", v.baseTax},
        {"MARGRATE", v.marginalRate},
        {"PORTION", v.portionTax},
        {"TOTTAX", v.totalTax},
        {"REBATE", v.rebate},
        {"TAXCOM4", v.taxCommitment},
        {"AVRATE", v.averageRateBeforeRebates},
        {"AVRATEAFT", v.averageRateAfterRebates},
        {"TAXCOM4/2", v.taxCommitment / TaxYear2023::standard().monthsPerYear},
    };
}

} // namespace ZovorAziPrint
