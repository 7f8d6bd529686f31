#pragma once

/// Medical scheme beneficiary-months split by the credit they earn: those of the main member
/// and the first dependant (the higher credit) and those of every further dependant.
struct BeneficiaryMonths {
    double firstTwo = 0;
    double further = 0;

    BeneficiaryMonths& operator+=(const BeneficiaryMonths& other) {
        firstTwo += other.firstTwo;
        further += other.further;
        return *this;
    }
};
