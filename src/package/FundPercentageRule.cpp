#include "package/FundPercentageRule.h"

bool resetFundPercentagesAboveLimit(StandingChoices2023& choices, const TaxYear2023& year) {
    constexpr double kPercent = 100;
    if (!(choices.pensionCont + choices.employerPenCont > year.retirementFundRate * kPercent))
        return false;
    choices.pensionCont = 0;
    choices.employerPenCont = 0;
    return true;
}
