#pragma once

#include "common/DisplayMask.h"

/// The number that a result field's text reads as: the value formatted with the field's
/// display mask and read back (150.004 in a " 0.00" field reads as 150).
double ShownNumber(double value, DisplayMask mask);
