#include "vehicle/CompanyCarRegisterOps.h"

#include "CompanyCarFixture.h"

#include <gtest/gtest.h>

namespace Ops = CompanyCarRegisterOps;

TEST(CompanyCarRegister, FirstAddMakesCarOneFromTheTemplate) {
    CompanyCarRegister reg = Ops::Open(CompanyCarRegister{}).cars;
    EXPECT_EQ(Ops::caption(reg), "Full use of Company Car :  Vehicle number 0 of 0");
    reg.records[0].CCMake = "Typed before any car";
    reg.records[0].BussMilage = 1;
    reg.records[0].CCStartDate = 45000;

    const auto added = Ops::Add(reg);
    ASSERT_TRUE(added);
    const CompanyCarRegister& after = added->cars;
    EXPECT_EQ(after.carCount, 1);
    EXPECT_EQ(after.currentCar, 1);
    EXPECT_EQ(after.autoSplit, 0);
    EXPECT_EQ(after.records[1].CCMake, "Typed before any car");
    EXPECT_EQ(after.records[1].BussMilage, 0);
    EXPECT_EQ(after.records[1].CCStartDate, 44621);
    EXPECT_EQ(after.records[1].CCEndDate, 44985);
    EXPECT_FALSE(Ops::isComplete(after.records[1]));
    EXPECT_EQ(Ops::caption(after), "Full use of Company Car :  Vehicle number 1 of 1");
}

TEST(CompanyCarRegister, AddWaitsForTheCurrentCarsRegistration) {
    CompanyCarRegister reg = registerOf({wholeYearCar(), CompanyCarRecord{}}, 0, 1, 2);
    EXPECT_FALSE(Ops::Add(reg));
    reg.records[2].CCRegNumber = "ND 1";
    const auto added = Ops::Add(reg);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->cars.carCount, 3);
    EXPECT_EQ(added->cars.currentCar, 3);
    EXPECT_EQ(added->cars.records[2].CCRegNumber, "ND 1");
}

TEST(CompanyCarRegister, SecondCarSwitchesTheSplitOnAndRunsItsPass) {
    const auto added = Ops::Add(registerOf({wholeYearCar()}, 90000));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->cars.autoSplit, 1);
    EXPECT_EQ(added->cars.shownNumber, 2);
    ASSERT_EQ(added->results.size(), 2u);
    // The new car has the year's dates and no price: each car takes half the total.
    EXPECT_NEAR(added->cars.records[1].FB3802ThisCar, 45000, 1e-9);
}

struct MoveCase {
    const char* name;
    bool forward;
    short from;
    short to;
};

class CompanyCarPaging : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CompanyCarPaging, MovesAndWraps) {
    const MoveCase& c = GetParam();
    const CompanyCarRegister reg =
        registerOf({wholeYearCar("A"), wholeYearCar("B"), wholeYearCar("C")}, 0, 1, c.from);
    const CompanyCarPass pass = c.forward ? Ops::Forward(reg) : Ops::Back(reg);
    EXPECT_EQ(pass.cars.currentCar, c.to);
    EXPECT_EQ(pass.cars.shownNumber, c.to);
    EXPECT_EQ(pass.results.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Register, CompanyCarPaging,
                         ::testing::Values(MoveCase{"forward_from_1", true, 1, 2},
                                           MoveCase{"forward_from_the_last_wraps_to_1", true, 3, 1},
                                           MoveCase{"back_from_2", false, 2, 1},
                                           MoveCase{"back_from_1_wraps_to_the_last", false, 1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CompanyCarRegister, PagingWithoutCarsMovesNothing) {
    const CompanyCarPass pass = Ops::Forward(registerOf({}, 0, 0, 0));
    EXPECT_EQ(pass.cars.currentCar, 0);
    EXPECT_TRUE(pass.results.empty());
}

TEST(CompanyCarRegister, DeleteMovesTheLaterCarsDownAndShowsCarOne) {
    CompanyCarRegister reg =
        registerOf({wholeYearCar("A"), wholeYearCar("B"), wholeYearCar("C")}, 5000, 1, 2);
    reg.records[0].CCMake = "template";
    const auto deleted = Ops::Delete(reg);
    ASSERT_TRUE(deleted);
    const CompanyCarRegister& after = deleted->cars;
    EXPECT_EQ(after.carCount, 2);
    EXPECT_EQ(after.records[1].CCRegNumber, "A");
    EXPECT_EQ(after.records[2].CCRegNumber, "C");
    EXPECT_EQ(after.currentCar, 1);
    EXPECT_EQ(after.records[0].CCMake, "");
    EXPECT_DOUBLE_EQ(after.Actual3802, 5000);
    EXPECT_EQ(Ops::caption(after), "Full use of Company Car :  Vehicle number 1 of 2");
}

TEST(CompanyCarRegister, DeletingTheOnlyCarEmptiesTheRegister) {
    const auto deleted = Ops::Delete(registerOf({wholeYearCar()}, 126000));
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->cars.carCount, 0);
    EXPECT_EQ(deleted->cars.currentCar, 0);
    EXPECT_DOUBLE_EQ(deleted->cars.Actual3802, 0);
    EXPECT_EQ(Ops::caption(deleted->cars), "Full use of Company Car :  Vehicle number 0 of 0");
    EXPECT_FALSE(Ops::Delete(deleted->cars));
}

TEST(CompanyCarRegister, OpeningShowsCarOneAndWorksItOut) {
    const CompanyCarPass pass =
        Ops::Open(registerOf({wholeYearCar("A"), wholeYearCar("B")}, 0, 1, 2));
    EXPECT_EQ(pass.cars.currentCar, 1);
    EXPECT_DOUBLE_EQ(pass.results[0].IRP53802, 126000);
}
