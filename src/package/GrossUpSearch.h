#pragma once

#include "package/GrossUpNetPay.h"

#include <optional>
#include <vector>

/// Finds the cash salary of a gross-up package: the first whole-rand salary from R1 upwards
/// whose net pay is greater than the required net (a net pay equal to it is not enough). It
/// gives the salary a walk in one-rand steps would stop at, in a bounded number of trials, and
/// no salary where that walk would never stop.
///
/// Net pay is piecewise linear in the cash salary. Its slope is
///   (1 - e) - u x (1 + r) [below the UIF ceiling] - t x (1 - e) [while the tax due exceeds the
///   credits],
/// with e and r the employee's and employer's fund percentages, u the employee's UIF rate and
/// t the marginal tax rate. With e + r within the 27.5 rule, t at most 45 % and an ordinary
/// UIF rate, this is at least 0.725 x 0.55 - 0.01 x 1.275 > 0: the net never falls, and
/// bisection finds the first salary above the required net. Percentages read from the Setup
/// record are not held to the rule, and odd rates can make the net fall (an employee fund
/// percentage of 100 leaves it flat, above 100 it falls). So the search walks the linear pieces
/// in order instead: on each piece the net is a straight line, so the first salary above the
/// required net is the piece's first salary or is found by bisection, or the piece has none.
class GrossUpSearch {
public:
    /// The largest cash salary tried: a required net that needs more is out of reach.
    static constexpr double kLargestCashSalary = 1e12;

    explicit GrossUpSearch(const GrossUpNetPay& netPay) : m_netPay(netPay) {}

    std::optional<double> firstSalaryAbove(double requiredNet) const;

    /// The salaries, in increasing order, where the net pay may bend: the taxable income
    /// reaching 0, a bracket floor, the rebate or the credits; the UIF remuneration reaching its
    /// ceiling. Only those between 1 and kLargestCashSalary.
    std::vector<double> bends() const;

private:
    bool exceeds(double cashSalary, double requiredNet) const;
    /// The first salary of [first, last] whose net exceeds the required net, where the net is
    /// one straight line over the range.
    std::optional<double> firstOnLine(double first, double last, double requiredNet) const;

    const GrossUpNetPay& m_netPay;
};
