#include "finance/LoanWorking.h"

#include "finance/LoanFormulas.h"

#include <cmath>
#include <string>

namespace LoanWorking {

namespace {

using R = WorkingRule;
using U = WorkingUnit;

constexpr double kCent = 0.01;
constexpr double kRateGridStep = 0.01;

} // namespace

void figures(Working& w, double period, double rate, std::string_view group) {
    if (!w.find("rate")) {
        w.add("rate", {"Interest rate a year"}, rate, U::Percent);
        w.add("monthsPerYear", {"Months in a year"}, 12, U::Months);
        w.add("monthlyRate", {"Interest rate a month"}, rate / 12, U::Percent, R::Quotient,
              {"rate", "monthsPerYear"});
    }
    const std::string periodKey = Working::keyIn(group, "period");
    w.add(periodKey, {"Repayment period"}, period, U::Months);
    if (period != 0 && rate != 0) {
        const double i = LoanFormulas::monthlyRate(rate);
        w.add(Working::keyIn(group, "annuityFactor"),
              {"Annuity factor: (1 - (1 + monthly rate)^-months) / monthly rate"},
              (1 - std::pow(1 + i, -period)) / i, U::Factor, R::AnnuityFactor,
              {"monthlyRate", periodKey});
    } else if (period != 0) {
        // Without interest each repayment pays off its own share of the principal.
        w.add(Working::keyIn(group, "annuityFactor"),
              {"Annuity factor: the months (a loan without interest)"}, period, U::Factor,
              R::AnnuityFactor, {"monthlyRate", periodKey});
    }
}

void repayment(Working& w, std::string_view principalKey, double repayment, bool worked,
               std::string_view group) {
    const std::string key = Working::keyIn(group, "repayment");
    if (worked)
        w.add(key, {"Monthly repayment: principal / annuity factor"}, repayment, U::Rand,
              R::Quotient, {principalKey, Working::keyIn(group, "annuityFactor")});
    else
        w.add(key, {"Monthly repayment: none (an input is 0)"}, repayment, U::Rand);
}

void principal(Working& w, double repayment, double principal, bool worked) {
    w.add("repayment", {"Monthly repayment"}, repayment, U::Rand);
    if (worked)
        w.add("solvedPrincipal", {"Principal amount: repayment x annuity factor"}, principal,
              U::Rand, R::Product, {"repayment", "annuityFactor"});
    else
        w.add("solvedPrincipal", {"Principal amount: none (an input is 0)"}, principal, U::Rand);
}

void periodSearch(Working& w, double principal, double rate, double searched,
                  const PeriodSearchResult& found) {
    w.add("searchedRepayment", {"Repayment searched from, lowered by a cent"}, searched, U::Rand);
    std::string proof;
    switch (found.outcome) {
    case PeriodSearchOutcome::Solved: {
        const double below = found.repayment - kCent;
        proof = Working::figure(found.repayment) + " repays the loan in " +
                Working::figure(found.period, 0) + " months; " + Working::figure(below) +
                " does not (present values " +
                Working::rand(LoanFormulas::PAMOUNT(found.period, rate, found.repayment)) +
                " and " + Working::rand(LoanFormulas::PAMOUNT(found.period, rate, below)) +
                " against " + Working::rand(principal) + ")";
        break;
    }
    case PeriodSearchOutcome::NoInputs:
        proof = "no search: the principal or the repayment is 0";
        break;
    case PeriodSearchOutcome::BeyondLimit:
        proof = "the repayment does not repay the loan within " +
                std::to_string(LoanSearch::kMaxPeriodMonths) + " months";
        break;
    case PeriodSearchOutcome::NoWholeMonths:
        proof = "no whole number of months";
        break;
    }
    w.add("solvedRepayment", {"Repayment that repays the loan in whole months: " + proof},
          found.repayment, U::Rand, R::Search, {"searchedRepayment", "principal", "rate"});
    w.add("solvedPeriod", {"Repayment period in whole months"}, found.period, U::Months, R::Search,
          {"solvedRepayment"});
}

void rateSearch(Working& w, double principal, double period, double repayment, double rate) {
    w.add("repayment", {"Monthly repayment"}, repayment, U::Rand);
    std::string proof = "no search: the principal, the period or the repayment is 0";
    if (principal != 0 && period != 0 && repayment != 0) {
        const double next = rate + kRateGridStep;
        proof = Working::figure(rate) + " % gives a repayment of " +
                Working::rand(LoanFormulas::RPAYMENT(principal, period, rate)) +
                ", within the one typed; the next step " + Working::figure(next) + " % gives " +
                Working::rand(LoanFormulas::RPAYMENT(principal, period, next)) + ", beyond it";
    }
    w.add("solvedRate", {"Interest rate, on a grid of 0.01 %: " + proof}, rate, U::Percent,
          R::Search, {"principal", "period", "repayment"});
}

} // namespace LoanWorking
