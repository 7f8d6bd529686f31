#pragma once

#include "common/Working.h"
#include "finance/LoanFigures.h"
#include "finance/PeriodSearch.h"

#include <string_view>

/// The working of the loan calculators: the annuity with its figures and what the period and
/// rate searches established, each with the neighbour that proves it. Lines are written into a
/// group (empty: none) so that the comparison can keep its six terms apart.
namespace LoanWorking {

/// The annual and monthly rate (once, "rate" and "monthlyRate"), the period in months and its
/// annuity factor ("period", "annuityFactor" in the group).
void figures(Working& working, double period, double rate, std::string_view group = {});

/// The repayment: the principal (line `principalKey`) over the annuity factor, or none when an
/// input is 0.
void repayment(Working& working, std::string_view principalKey, double repayment, bool worked,
               std::string_view group = {});

/// The principal: the repayment times the annuity factor, or none when an input is 0.
void principal(Working& working, double repayment, double principal, bool worked);

/// The period search on `searched` (the repayment lowered by a cent): the whole months found
/// and the repayment that repays the loan in them, with the cent below that does not.
void periodSearch(Working& working, double principal, double rate, double searched,
                  const PeriodSearchResult& found);

/// The rate search: the grid step found and the next one that overshoots the repayment.
void rateSearch(Working& working, double principal, double period, double repayment, double rate);

} // namespace LoanWorking
