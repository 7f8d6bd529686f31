#include "controls/TextNumber.h"

#include <charconv>
#include <limits>
#include <string>

namespace TextNumber {

namespace {

/// What the classic reading takes from a text: the digits and point it reads, in order, and
/// whether it read the text to its end.
struct Reading {
    std::string number; ///< digits and at most one '.', no sign, no blanks
    bool negative = false;
    bool wholePartNonZero = false;
    bool readToTheEnd = true;
};

Reading scan(QStringView text) {
    Reading reading;
    bool signAllowed = true;
    bool pointSeen = false;
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        if (signAllowed && (c == u'-' || c == u'+')) {
            reading.negative = c == u'-';
            signAllowed = false;
            continue;
        }
        signAllowed = false;
        if (c >= u'0' && c <= u'9') {
            if (!pointSeen && c != u'0')
                reading.wholePartNonZero = true;
            reading.number += static_cast<char>(c.unicode());
        } else if (c == u'.' && !pointSeen) {
            pointSeen = true;
            reading.number += '.';
        } else {
            reading.readToTheEnd = false;
            break;
        }
    }
    return reading;
}

} // namespace

double read(QStringView text) {
    const Reading reading = scan(text);
    const std::string& number = reading.number;
    if (number.find_first_of("0123456789") == std::string::npos)
        return 0.0;

    double magnitude = 0.0;
    const char* first = number.data();
    const char* last = first + number.size();
    const auto [end, error] = std::from_chars(first, last, magnitude, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // A run of digits too long for a double: a huge whole part reads as the largest
        // number there is (so a range check still catches it), a vanishing fraction as 0.
        magnitude = reading.wholePartNonZero ? std::numeric_limits<double>::max() : 0.0;
    } else if (error != std::errc() || end != last) {
        return 0.0;
    }
    if (magnitude == 0.0)
        return 0.0; // never a negative zero
    return reading.negative ? -magnitude : magnitude;
}

bool isNumberText(QStringView text) {
    return scan(text).readToTheEnd;
}

} // namespace TextNumber
