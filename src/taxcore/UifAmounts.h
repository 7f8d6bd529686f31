#pragma once

/// The UIF contributions of one period, rand.
struct UifAmounts {
    double employee = 0;
    double employer = 0;
};
