#pragma once

#include "taxcore/TaxYear2023.h"

#include <array>
#include <string_view>

/// The standing choices that the period tax checks read from the `Setup` record and edit in
/// their setup panels: the UIF rates, the skills levy rate (percent), the UIF ceiling of a
/// month (rand) and the travel allowance inclusion rate (a fraction). A new value starts with
/// the year's own figures.
struct PeriodicSetup {
    double employeeUIF = TaxYear2023::standard().employeeUifRate;
    double employerUIF = TaxYear2023::standard().employerUifRate;
    double skillLevy = TaxYear2023::standard().skillsLevyRate;
    double uifLimit = TaxYear2023::standard().uifMonthlyLimit;
    double taIncRate8020 = TaxYear2023::standard().travelInclusionRate;

    /// The `Setup` fields of these values, in the order the checks read and write them.
    static constexpr std::array<std::string_view, 5> kFieldNames{
        "EmployeeUIF", "EmployerUIF", "SkillLevy", "UIFLimit", "TAIncRate8020"};
};
