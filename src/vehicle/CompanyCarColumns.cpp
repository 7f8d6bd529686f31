#include "vehicle/CompanyCarColumns.h"

#include "common/DaySerial.h"

#include <string>

namespace {

std::string yesNo(short flag) {
    return flag == 1 ? "Yes" : "No";
}

} // namespace

std::vector<CompanyCarColumn> companyCarColumns(const CompanyCarPrintPass& pass, short carNumber) {
    const CompanyCarRegister& cars = pass.cars;
    const CompanyCarRecord& car = cars.records[carNumber];
    const CompanyCarResult& res = pass.results[carNumber - 1];
    const bool priced = car.CCPrice != 0;
    const double adjustment = priced ? car.AdjustTaxableInc : res.SARSDeductionClaim;
    const double trueInclusion = priced ? res.TrueInclusion : 0;
    constexpr ResultUnit kNumber = ResultUnit::Number;
    constexpr ResultUnit kAmount = ResultUnit::Amount;

    return {
        {"CarNum", carNumber, kNumber},
        {"CMVMaxNum", cars.carCount, kNumber},
        {"CCRegNumber", car.CCRegNumber, kNumber},
        {"CCMake", car.CCMake, kNumber},
        {"CCModel", car.CCModel, kNumber},
        {"CCPrice", car.CCPrice, kAmount},
        {"MaintIncluded", yesNo(car.MaintIncluded), kNumber},
        {"CCMonths", static_cast<double>(res.CCMonths), kNumber},
        {"EndMileage", car.EndMileage, kNumber},
        {"StartMileage", car.StartMileage, kNumber},
        {"TotalDistance", car.TotalDistance, kNumber},
        {"BusDistance", car.BusDistance, kNumber},
        {"ActualExpEmployee", car.ActualExpEmployee, kAmount},
        {"SARSTable", yesNo(car.SARSTable), kNumber},
        {"FuelReimbEmployer", car.FuelReimbEmployer, kAmount},
        {"EmpPaidInsurance", car.EmpPaidInsurance, kAmount},
        {"EmpPaidLicence", car.EmpPaidLicence, kAmount},
        {"EmpPaidMaintenance", car.EmpPaidMaintenance, kAmount},
        {"Actual3802", cars.Actual3802, kAmount},
        {"FB3802ThisCar", car.FB3802ThisCar, kAmount},
        {"AdjustTaxableInc", adjustment, kAmount},
        {"SARSDeductionClaim", res.SARSDeductionClaim, kAmount},
        {"TrueInclusion", trueInclusion, kAmount},
        {"PrivateDistance", res.PrivateDistance, kNumber},
        {"FuelComponent", car.FuelComponent, kAmount},
        {"Arr_FuelClaim", res.Arr_FuelClaim, kAmount},
        {"TotAddExpense", res.TotAddExpense, kAmount},
        {"FuelExp", res.FuelExp, kAmount},
        {"BussMilage", yesNo(car.BussMilage), kNumber},
        {"YearOfManfact", car.YearOfManfact, kNumber},
        {"CCStartDate", DaySerial::format(car.CCStartDate), kNumber},
        {"CCEndDate", DaySerial::format(car.CCEndDate), kNumber},
        {"IRP53802", res.IRP53802, kAmount},
        {"MonFB80", res.MonFB80, kAmount},
        {"MonFB20", res.MonFB20, kAmount},
        {"FortFB80", res.FortFB80, kAmount},
        {"FortFB20", res.FortFB20, kAmount},
        {"WeekFB80", res.WeekFB80, kAmount},
        {"WeekFB20", res.WeekFB20, kAmount},
    };
}
