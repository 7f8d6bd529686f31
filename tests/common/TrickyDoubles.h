#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

/// Doubles that trip up a rounding or a number's text: halves and x.xx5 amounts at every scale,
/// both signs, the edges of the whole numbers a double holds (2^52, 2^53, 2^63), zeros,
/// subnormals, the largest double, infinities, not-a-number, and many random amounts and bit
/// patterns. Always the same list (a fixed seed), so a failure can be repeated.
inline std::vector<double> trickyDoubles() {
    std::vector<double> values;
    std::mt19937_64 random(20230301);
    std::uniform_int_distribution<std::int64_t> cents(-1'000'000'000'000, 1'000'000'000'000);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    constexpr double kLimits[] = {0.0,
                                  -0.0,
                                  0.5,
                                  4503599627370496.0,    // 2^52
                                  9007199254740992.0,    // 2^53
                                  9223372036854775808.0, // 2^63
                                  1e13,
                                  1e15,
                                  1e21,
                                  1e300,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::epsilon(),
                                  std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    for (const double limit : kLimits) {
        for (const double value :
             {limit, std::nextafter(limit, 0.0), std::nextafter(limit, 2 * limit)}) {
            values.push_back(value);
            values.push_back(-value);
        }
    }
    for (int i = 0; i < 20000; ++i) {
        const auto n = static_cast<double>(cents(random));
        // Halves of a whole number, a tenth, a cent and a tenth of a cent; x.xx5 amounts.
        for (const double scale : {1.0, 10.0, 100.0, 1000.0}) {
            values.push_back((n + 0.5) / scale);
            values.push_back((std::trunc(n / 10) * 10 + 5) / (scale * 10));
        }
        values.push_back(n / 100);
        // An amount at any size, and any double at all.
        values.push_back((unit(random) - 0.5) * std::pow(10.0, static_cast<int>(i % 40) - 12));
        values.push_back(std::bit_cast<double>(random()));
    }
    return values;
}
