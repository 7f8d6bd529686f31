#include "periodic/PeriodicPrint.h"

namespace PeriodicPrint {

const PeriodicPrintTarget& target(PayPeriod period) {
    static const PeriodicPrintTarget kAnnual{
        "IRP5Ann", "Annual.rpt",
        "Annual - To export printout click on the suitcase button or goto Help"};
    static const PeriodicPrintTarget kMonthly{
        "IRP5Mon", "Monthly.rpt",
        "Monthly - To export printout click on the suitcase button or goto Help"};
    static const PeriodicPrintTarget kFortnightly{
        "IRP5Week", "FortNightly.rpt",
        "FortNightly - To export printout click on the suitcase button or goto Help"};
    static const PeriodicPrintTarget kWeekly{
        "IRP5Week", "Weekly.rpt",
        "Weekly - To export printout click on the suitcase button or goto Help"};
    static const PeriodicPrintTarget kDaily{
        "IRP5Day", "Daily.rpt",
        "Daily - To export printout click on the suitcase button or goto Help"};
    switch (period) {
    case PayPeriod::Annual:
        return kAnnual;
    case PayPeriod::Month:
        return kMonthly;
    case PayPeriod::Fortnight:
        return kFortnightly;
    case PayPeriod::Week:
        return kWeekly;
    case PayPeriod::Day:
        return kDaily;
    }
    return kMonthly;
}

PrintJob job(PayPeriod period, PrintRecord record, PrintLanguage language) {
    const PeriodicPrintTarget& where = target(period);
    PrintJob job;
    job.reportFile = where.reportFile;
    job.title = where.previewTitle;
    job.language = language;
    job.table = where.table;
    job.record = std::move(record);
    return job;
}

} // namespace PeriodicPrint
