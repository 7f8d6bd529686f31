// Writing print records and rows into copies of the shipped report data database.
#include "report/ReportStore.h"
#include "report/ReportTestSupport.h"
#include "support/ShortLockWait.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

using namespace ReportTestSupport;

namespace {

PrintRecord amortRow(short year, double capital) {
    return {{"Year", year}, {"Capital", capital}, {"Interest", 10.0}, {"Required", 0.0}};
}

class ReportStoreTest : public ::testing::Test {
protected:
    QVariantList values(const QString& sql) const { return column(folder.reportDatabase(), sql); }

    TestProgramFolder folder;
    ReportStore store{folder.reportDatabase()};
};

TEST_F(ReportStoreTest, ARecordWrittenTwiceKeepsOnlyTheSecond) {
    ASSERT_EQ(store.writeRecord("snaptax", zovorAziRecord()), QString());
    ASSERT_EQ(store.writeRecord("snaptax", {{"TAXINCOME", 90000.0}, {"TAXCOM4/2", 0.0}}),
              QString());

    EXPECT_EQ(values("SELECT count(*) FROM snaptax"), QVariantList{1});
    EXPECT_EQ(values("SELECT TAXINCOME FROM snaptax"), QVariantList{90000.0});
    EXPECT_EQ(values("SELECT \"TAXCOM4/2\" FROM snaptax"), QVariantList{0.0});
    EXPECT_EQ(values("SELECT AGE FROM snaptax"), QVariantList{40})
        << "a field the second print does not set keeps its contents";
}

TEST_F(ReportStoreTest, ATableWithoutItsRecordGetsOne) {
    execSql(folder.reportDatabase(), {"DELETE FROM BondBust"});
    ASSERT_EQ(store.writeRecord("BondBust", {{"PAmt", 500000.0}, {"Period", short(240)}}),
              QString());
    EXPECT_EQ(values("SELECT PAmt || '/' || Period FROM BondBust"), QVariantList{"500000.0/240"});
}

TEST_F(ReportStoreTest, AFieldWrittenTwiceKeepsTheLaterValue) {
    ASSERT_EQ(store.replaceRows("compcar", {{{"CarNum", short(1)},
                                             {"AdjustTaxableInc", 100.0},
                                             {"TrueInclusion", 0.0},
                                             {"AdjustTaxableInc", 250.0}}}),
              QString());
    EXPECT_EQ(values("SELECT AdjustTaxableInc FROM compcar"), QVariantList{250.0});
}

TEST_F(ReportStoreTest, RowsAreReplacedInOrder) {
    ASSERT_EQ(store.replaceRows("Amort", {amortRow(1, 1), amortRow(2, 2), amortRow(3, 3)}),
              QString());
    ASSERT_EQ(store.replaceRows("Amort", {amortRow(7, 70), amortRow(8, 80)}), QString());
    EXPECT_EQ(values("SELECT Year FROM Amort ORDER BY rowid"), (QVariantList{7, 8}));

    ASSERT_EQ(store.replaceRows("Amort", {}), QString());
    EXPECT_EQ(values("SELECT count(*) FROM Amort"), QVariantList{0});
}

TEST_F(ReportStoreTest, AFailingRowLeavesTheOldRows) {
    ASSERT_EQ(store.replaceRows("Amort", {amortRow(1, 1), amortRow(2, 2)}), QString());
    execSql(folder.reportDatabase(),
            {"CREATE TRIGGER refuse BEFORE INSERT ON Amort WHEN NEW.Year = 3 "
             "BEGIN SELECT RAISE(ABORT, 'year 3 refused'); END"});

    const QString error = store.replaceRows("Amort", {amortRow(5, 5), amortRow(3, 3)});
    EXPECT_TRUE(error.contains("Amort")) << error.toStdString();
    EXPECT_TRUE(error.contains(folder.reportDatabase())) << error.toStdString();
    EXPECT_EQ(values("SELECT Year FROM Amort ORDER BY rowid"), (QVariantList{1, 2}));
}

TEST_F(ReportStoreTest, RecordAndRowsAreWrittenTogetherOrNotAtAll) {
    const QString error = store.writeRecordAndRows("Loans", {{"Num1", 100000.0}}, "Amort",
                                                   {amortRow(1, 1), {{"NoSuchField", 1.0}}});
    EXPECT_TRUE(error.contains("NoSuchField")) << error.toStdString();
    EXPECT_EQ(values("SELECT Num1 FROM Loans"), QVariantList{0.0});

    ASSERT_EQ(store.writeRecordAndRows("Loans",
                                       {{"Num1", 100000.0}, {"YearMon", std::string("Year")}},
                                       "Amort", {amortRow(1, 1)}),
              QString());
    EXPECT_EQ(values("SELECT YearMon FROM Loans"), QVariantList{"Year"});
    EXPECT_EQ(values("SELECT count(*) FROM Amort"), QVariantList{1});
}

struct BadName {
    const char* what;
    const char* table;
    const char* field;
    const char* named; ///< what the message names
};

class ReportStoreBadNameTest : public ::testing::TestWithParam<BadName> {};

TEST_P(ReportStoreBadNameTest, IsRefusedWithAMessageNamingItAndWritesNothing) {
    TestProgramFolder folder;
    const ReportStore store(folder.reportDatabase());
    const BadName& bad = GetParam();
    const PrintRecord record{{"AGE", short(55)}, {bad.field, 1.0}};

    const QString recordError = store.writeRecord(bad.table, record);
    EXPECT_TRUE(recordError.contains(QString::fromUtf8(bad.named))) << recordError.toStdString();
    EXPECT_TRUE(recordError.contains(folder.reportDatabase())) << recordError.toStdString();
    const QString rowsError = store.replaceRows(bad.table, {record});
    EXPECT_TRUE(rowsError.contains(QString::fromUtf8(bad.named))) << rowsError.toStdString();

    EXPECT_EQ(column(folder.reportDatabase(), "SELECT AGE FROM snaptax"), QVariantList{0});
    EXPECT_EQ(column(folder.reportDatabase(), "SELECT count(*) FROM sqlite_master"),
              column(TestProgramFolder().reportDatabase(), "SELECT count(*) FROM sqlite_master"));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ReportStoreBadNameTest,
    ::testing::Values(BadName{"UnknownTable", "snaptaks", "AGE", "snaptaks"},
                      BadName{"UnknownField", "snaptax", "TAXINKOM", "TAXINKOM"},
                      BadName{"TableWithSql", "snaptax; DROP TABLE Loans", "AGE",
                              "snaptax; DROP TABLE Loans"},
                      BadName{"FieldWithSql", "snaptax", "AGE\" = 1, \"REBATE", "REBATE"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ReportStoreMissingDatabase, NamesTheFileAndCreatesNone) {
    TestProgramFolder folder(false);
    const ReportStore store(folder.reportDatabase());
    const QString error = store.writeRecord("snaptax", zovorAziRecord());
    EXPECT_TRUE(error.contains(folder.reportDatabase())) << error.toStdString();
    EXPECT_FALSE(QFile::exists(folder.reportDatabase()));
}

TEST_F(ReportStoreTest, EveryValueKindIsStoredWithItsType) {
    ASSERT_EQ(store.writeRecord("DailyBal",
                                {{"CapAmount", 100000.0}, {"StartDate", 44621}, {"ANS2", 364}}),
              QString());
    ASSERT_EQ(store.writeRecord("traveldeduction", {{"TPName", std::string("O'Brien \"Jo\" – Ná")},
                                                    {"CARNO", short(1)}}),
              QString());
    EXPECT_EQ(values("SELECT typeof(StartDate) || typeof(CapAmount) FROM DailyBal"),
              QVariantList{"integerreal"});
    EXPECT_EQ(values("SELECT TPName FROM traveldeduction"),
              QVariantList{QString::fromUtf8("O'Brien \"Jo\" – Ná")});
}

/// A report data database made unusable in one way, and what the message must say of it.
struct DatabaseFault {
    const char* name;
    std::function<void(const QString& path)> spoil;
    const char* said;
};

/// Overwrites `bytes` of the file at `offset`.
void overwrite(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class ReportStoreFaultTest : public ::testing::TestWithParam<DatabaseFault> {};

TEST_P(ReportStoreFaultTest, ThePrintNamesTheCauseNotAMissingTable) {
    TestProgramFolder folder;
    const QString path = folder.reportDatabase();
    GetParam().spoil(path);
    PrintJob job;
    job.table = "snaptax";
    job.record = zovorAziRecord();
    QString error;
    const auto tables = ReportStore(path).writeAndRead(
        &job, [](const QStringList& names) { return names; }, error);
    EXPECT_FALSE(tables.has_value());
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_TRUE(error.contains(GetParam().said)) << error.toStdString();
    EXPECT_FALSE(error.contains("no table")) << error.toStdString();
    EXPECT_FALSE(error.contains("does not exist")) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ReportStore, ReportStoreFaultTest,
    ::testing::Values(
        DatabaseFault{"NoDatabaseFile",
                      [](const QString& path) { overwrite(path, 0, QByteArray(16, 'x')); },
                      "is not a database file"},
        // The header stays whole, the page of the table list is spoilt.
        DatabaseFault{"Damaged",
                      [](const QString& path) { overwrite(path, 100, QByteArray(400, '\xff')); },
                      "is damaged"},
        DatabaseFault{"AFolder",
                      [](const QString& path) {
                          ASSERT_TRUE(QFile::remove(path));
                          ASSERT_TRUE(QDir().mkdir(path));
                      },
                      "is a folder, not a database file"},
        DatabaseFault{"AFifo",
                      [](const QString& path) {
                          ASSERT_TRUE(QFile::remove(path));
                          ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                      },
                      "is not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportStoreLocked, ALockedDatabaseIsWaitedForThenSaidToBeLocked) {
    TestProgramFolder folder;
    const ShortLockWait wait;
    const QString path = folder.reportDatabase();
    QString error;
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "locked-report-db-holder");
        holder.setDatabaseName(path);
        ASSERT_TRUE(holder.open());
        QSqlQuery lock(holder);
        ASSERT_TRUE(lock.exec("BEGIN EXCLUSIVE"));
        PrintJob job;
        job.table = "snaptax";
        job.record = zovorAziRecord();
        const auto tables = ReportStore(path).writeAndRead(
            &job, [](const QStringList& names) { return names; }, error);
        EXPECT_FALSE(tables.has_value());
        lock.exec("ROLLBACK");
        holder.close();
    }
    QSqlDatabase::removeDatabase("locked-report-db-holder");
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_TRUE(error.contains("locked by another program (busy)")) << error.toStdString();
    EXPECT_FALSE(error.contains("no table")) << error.toStdString();
}

} // namespace
