#include "taxcore/TaxYear2023.h"

const TaxYear2023& TaxYear2023::standard() {
    static const TaxYear2023 year{};
    return year;
}
