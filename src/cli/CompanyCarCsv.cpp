#include "cli/CompanyCarCsv.h"

#include "cli/CsvCell.h"
#include "cli/CsvReader.h"
#include "cli/EchoText.h"
#include "cli/NumberText.h"
#include "cli/UsageError.h"
#include "cli/Utf8Text.h"
#include "common/FieldLimits.h"
#include "taxcore/TaxYear2023.h"
#include "vehicle/VehicleDateChecks.h"

#include <limits>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace CompanyCarCsv {

namespace {

/// A text field and its longest length in characters.
struct TextColumn {
    std::string CompanyCarRecord::*field;
    std::size_t longest;
};
using NumberColumn = double CompanyCarRecord::*;
using FlagColumn = short CompanyCarRecord::*;
using DateColumn = int CompanyCarRecord::*;
using Target = std::variant<TextColumn, NumberColumn, FlagColumn, DateColumn>;

struct Column {
    std::string_view name;
    Target target;
};

const Column kColumns[] = {
    {"CCRegNumber", TextColumn{&CompanyCarRecord::CCRegNumber, 10}},
    {"CCMake", TextColumn{&CompanyCarRecord::CCMake, 25}},
    {"CCModel", TextColumn{&CompanyCarRecord::CCModel, 25}},
    {"YearOfManfact", TextColumn{&CompanyCarRecord::YearOfManfact, 25}},
    {"CCPrice", &CompanyCarRecord::CCPrice},
    {"MaintIncluded", &CompanyCarRecord::MaintIncluded},
    {"BussMilage", &CompanyCarRecord::BussMilage},
    {"CCStartDate", &CompanyCarRecord::CCStartDate},
    {"CCEndDate", &CompanyCarRecord::CCEndDate},
    {"EndMileage", &CompanyCarRecord::EndMileage},
    {"StartMileage", &CompanyCarRecord::StartMileage},
    {"TotalDistance", &CompanyCarRecord::TotalDistance},
    {"BusDistance", &CompanyCarRecord::BusDistance},
    {"ActualExpEmployee", &CompanyCarRecord::ActualExpEmployee},
    {"SARSTable", &CompanyCarRecord::SARSTable},
    {"FuelReimbEmployer", &CompanyCarRecord::FuelReimbEmployer},
    {"EmpPaidInsurance", &CompanyCarRecord::EmpPaidInsurance},
    {"EmpPaidLicence", &CompanyCarRecord::EmpPaidLicence},
    {"EmpPaidMaintenance", &CompanyCarRecord::EmpPaidMaintenance},
    {"FB3802ThisCar", &CompanyCarRecord::FB3802ThisCar},
};

const Column* columnNamed(std::string_view name) {
    for (const Column& column : kColumns)
        if (column.name == name)
            return &column;
    return nullptr;
}

/// Puts one cell into the car; throws UsageError with what is wrong with it.
void setCell(CompanyCarRecord& car, const Target& target, std::string_view cell) {
    const std::string_view value = CsvCell::trimmed(cell);
    if (const auto* text = std::get_if<TextColumn>(&target)) {
        const auto length = Utf8Text::characters(value);
        if (!length || *length > text->longest)
            throw UsageError(EchoText::quoted(value) + " is not text of at most " +
                             std::to_string(text->longest) + " characters");
        car.*(text->field) = std::string(value);
    } else if (const auto* number = std::get_if<NumberColumn>(&target)) {
        const auto largest = static_cast<long>(FieldLimits::kLargestAmount);
        car.** number = static_cast<double>(NumberText::parseWhole(value, -largest, largest));
    } else if (const auto* flag = std::get_if<FlagColumn>(&target)) {
        car.** flag = static_cast<short>(NumberText::parseWhole(value, 0, 1));
    } else {
        car.*std::get<DateColumn>(target) = NumberText::parseDate(value);
    }
}

} // namespace

CompanyCarRegister read(std::FILE* file, const std::string& inputName) {
    CsvReader reader(file);
    std::string_view raw;
    std::vector<std::string_view> cells;
    if (!reader.next(raw, cells))
        throw UsageError(inputName + " is empty (it needs a header row)");

    std::vector<const Column*> columns;
    for (const std::string_view cell : cells) {
        const Column* column = columnNamed(CsvCell::trimmed(cell));
        if (!column)
            throw UsageError(inputName + ": " + EchoText::quoted(CsvCell::trimmed(cell)) +
                             " is not a company car field");
        columns.push_back(column);
    }

    const TaxYear2023& year = TaxYear2023::standard();
    CompanyCarRegister cars;
    std::size_t row = 0;
    while (reader.next(raw, cells)) {
        if (CsvCell::trimmed(raw).empty())
            continue;
        ++row;
        auto fail = [&](std::string_view field, const std::string& what) {
            throw UsageError(inputName + " row " + std::to_string(row) + " (line " +
                             std::to_string(reader.lineNumber()) + "), " + std::string(field) +
                             ": " + what);
        };
        if (cells.size() != columns.size())
            fail("the row", "has " + std::to_string(cells.size()) + " cells for " +
                                std::to_string(columns.size()) + " columns");
        if (cars.carCount == std::numeric_limits<short>::max())
            fail("the row", "the register holds at most 32767 cars");
        CompanyCarRecord car; // a new car: nothing typed, the year's dates
        for (std::size_t i = 0; i < cells.size(); ++i) {
            try {
                setCell(car, columns[i]->target, cells[i]);
            } catch (const UsageError& error) {
                fail(columns[i]->name, error.what());
            }
        }
        if (car.CCRegNumber.empty())
            fail("CCRegNumber", "a car needs a registration number");
        if (const auto message =
                VehicleDateChecks::checkStartDate(car.CCStartDate, car.CCEndDate, year))
            fail("CCStartDate", message->text);
        if (const auto message =
                VehicleDateChecks::checkEndDate(car.CCStartDate, car.CCEndDate, year))
            fail("CCEndDate", message->text);
        cars.records.push_back(std::move(car));
        cars.carCount = static_cast<short>(cars.carCount + 1);
    }
    if (reader.readFailed())
        throw UsageError(inputName + " could not be read to its end");
    if (cars.carCount >= 1) {
        cars.currentCar = 1;
        cars.shownNumber = 1;
    }
    return cars;
}

} // namespace CompanyCarCsv
