#pragma once

#include "common/Working.h"

#include <string>
#include <vector>

/// What is wrong with a working, one sentence a fault: a figure that is not finite, a line
/// that names a line not written before it, and a line whose figure does not come out again
/// from the lines it names by its rule (to the cent, or to a millionth of a rate or factor).
/// Lookups and searches are taken as the lines say; their own tests prove them.
std::vector<std::string> WorkingFaults(const Working& working);

/// The faults, and also a last line whose figure is not `answer` to the cent.
std::vector<std::string> WorkingFaults(const Working& working, double answer);

/// The working as lines of text (key, figure, unit, rule and the lines it is made from), for a
/// failing test's message.
std::string WorkingListing(const Working& working);
