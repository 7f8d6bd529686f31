#pragma once

#include <stdexcept>
#include <string>

/// Why an output file could not be written or may not be written there ("No space left on
/// device", "it is a folder"), without the file's name: the caller says which output it was, in
/// its own words.
class OutputFailure : public std::runtime_error {
public:
    explicit OutputFailure(const std::string& reason) : std::runtime_error(reason) {}
};
