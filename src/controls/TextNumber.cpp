#include "controls/TextNumber.h"

#include <string_view>

namespace TextNumber {

DecimalText::Reading scan(QStringView text) {
    return DecimalText::scan(
        std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size())));
}

double read(QStringView text) {
    return DecimalText::valueOf(scan(text));
}

bool isNumberText(QStringView text) {
    return scan(text).readToTheEnd();
}

} // namespace TextNumber
