// The company car printout of a whole fleet: 10, 100 and 2 000 cars, their print pass, record and
// report laid out and written as a PDF (the print is linear in the cars: 2 000 cars in a few
// seconds), and, apart, the report laid out without its PDF. The window's Print and
// trelvan-calc compcar --pdf both go this way.
#include "report/ReportRenderer.h"
#include "vehicle/CompanyCarCalculation.h"
#include "vehicle/CompanyCarPrint.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

/// A program folder with a fresh report data database and the company car report.
class BenchFolder {
public:
    BenchFolder() {
        const QDir templates(QStringLiteral(TRELVAN_DB_TEMPLATE_DIR));
        const QDir program(QStringLiteral(TRELVAN_PROGRAM_DIR));
        QFile::copy(templates.filePath("Crysprin.db"), file("Crysprin.db"));
        QFile::setPermissions(file("Crysprin.db"), QFile::ReadOwner | QFile::WriteOwner);
        QFile::copy(program.filePath("compcar.rpt"), file("compcar.rpt"));
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

/// A fleet of varied cars (price, plan, log book, fuel table, days of use), code 3802 split on.
CompanyCarRegister fleetOf(int count) {
    CompanyCarRegister cars;
    cars.carCount = static_cast<short>(count);
    cars.currentCar = 1;
    cars.shownNumber = 1;
    cars.autoSplit = 1;
    cars.Actual3802 = 90000;
    for (int i = 1; i <= count; ++i) {
        CompanyCarRecord car;
        car.CCRegNumber = "CA " + std::to_string(i);
        car.CCMake = "Make " + std::to_string(i % 7);
        car.CCModel = "Model " + std::to_string(i % 11);
        car.CCPrice = 150000 + 5000 * (i % 120);
        car.MaintIncluded = static_cast<short>(i % 2);
        car.BussMilage = static_cast<short>(i % 3 == 0);
        car.SARSTable = static_cast<short>(i % 4 == 0);
        car.CCEndDate = car.CCStartDate + 100 + i % 265;
        car.TotalDistance = 30000 + i;
        car.BusDistance = 12000;
        car.ActualExpEmployee = 15000;
        car.EmpPaidInsurance = 6000;
        cars.records.push_back(car);
    }
    return cars;
}

/// What the window's Print and the command line print: Calculate, then the print's pass.
PrintJob fleetJob(int count) {
    const CompanyCarPass calculated = CompanyCarCalculation::CalculateCompanyCars(fleetOf(count));
    return CompanyCarPrint::job(
        CompanyCarCalculation::PrintCalc(calculated.cars, calculated.results));
}

void BM_CompanyCarFleetToPdf(benchmark::State& state) {
    const BenchFolder folder;
    const QString pdf = folder.file("compcar.pdf");
    const int cars = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const QString error = ReportRenderer::renderPrintPdf(fleetJob(cars), folder.path(),
                                                             folder.file("Crysprin.db"), pdf);
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
    }
    state.SetComplexityN(state.range(0));
}

/// The record and rows written and read back, the layout filled in and laid out on its pages.
void BM_CompanyCarFleetLaidOut(benchmark::State& state) {
    const BenchFolder folder;
    const PrintJob job = fleetJob(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QString error;
        auto document =
            ReportRenderer::buildPrint(job, folder.path(), folder.file("Crysprin.db"), error);
        if (!document)
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(document);
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_CompanyCarFleetToPdf)
    ->Arg(10)
    ->Arg(100)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CompanyCarFleetLaidOut)
    ->Arg(10)
    ->Arg(100)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
