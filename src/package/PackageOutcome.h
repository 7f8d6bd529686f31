#pragma once

#include "package/PackageResult.h"
#include "package/PackageStop.h"

#include <utility>
#include <variant>

/// Either the results of a package calculation or why it stopped without any; never both.
class PackageOutcome {
public:
    PackageOutcome(PackageResult result) : m_value(std::move(result)) {}
    PackageOutcome(PackageStop stop) : m_value(std::move(stop)) {}

    bool ok() const { return std::holds_alternative<PackageResult>(m_value); }
    const PackageResult& result() const { return std::get<PackageResult>(m_value); }
    const PackageStop& stop() const { return std::get<PackageStop>(m_value); }

private:
    std::variant<PackageResult, PackageStop> m_value;
};
