#pragma once

#include <cstddef>
#include <string_view>

/// A column a CSV batch knows: its header name and how often a header may give it.
struct CsvColumn {
    std::string_view name;
    std::size_t mostTimes = 1;
};
