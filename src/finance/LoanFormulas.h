#pragma once

/// The annuity formulas of the loan calculator, for a loan repaid monthly in arrears at a
/// nominal annual rate compounded monthly (i = rate / 12 / 100, rate in percent per year).
/// The names are the calculator's own routine names.
namespace LoanFormulas {

/// The monthly rate of a nominal annual rate in percent, i = rate / 12 / 100.
double monthlyRate(double rate);

/// Monthly repayment that repays `principal` over `period` months: i x principal /
/// (1 - (1 + i)^(-period)); at a rate of 0 the principal spread evenly, principal / period. A
/// principal or a period of 0 gives 0.
double RPAYMENT(double principal, double period, double rate);

/// Present value of `period` monthly repayments: (1 - (1 + i)^(-period)) x repayment / i; at a
/// rate of 0 the repayments themselves, repayment x period. A period or a repayment of 0 gives
/// 0.
double PAMOUNT(double period, double rate, double repayment);

/// The interest of the first month on `principal`: principal x i. A repayment of no more than
/// this never brings the loan down.
double firstMonthInterest(double principal, double rate);

} // namespace LoanFormulas
