#pragma once

/// The annuity formulas of the loan calculator, for a loan repaid monthly in arrears at a
/// nominal annual rate compounded monthly (i = rate / 12 / 100, rate in percent per year).
/// The names are the calculator's own routine names.
namespace LoanFormulas {

/// The monthly rate of a nominal annual rate in percent, i = rate / 12 / 100.
double monthlyRate(double rate);

/// Monthly repayment that repays `principal` over `period` months: i x principal /
/// (1 - (1 + i)^(-period)). Any input of 0 gives 0 (a zero rate too: not principal / period).
double RPAYMENT(double principal, double period, double rate);

/// Present value of `period` monthly repayments: (1 - (1 + i)^(-period)) x repayment / i. Any
/// input of 0 gives 0.
double PAMOUNT(double period, double rate, double repayment);

} // namespace LoanFormulas
