#pragma once

#include <stdexcept>
#include <string>

/// An output trelvan-calc may not or could not write (a refused target, a missing or locked
/// folder, a full disk, a closed standard output): one line for stderr; the command exits with
/// status 1.
class OutputError : public std::runtime_error {
public:
    explicit OutputError(const std::string& message) : std::runtime_error(message) {}
};
