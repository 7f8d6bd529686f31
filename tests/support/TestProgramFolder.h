#pragma once

#include <QString>
#include <QTemporaryDir>

/// A throw-away program folder for one test: fresh copies of the two databases, the report
/// layouts, the background picture and the help document, as the build laid them out.
class TestProgramFolder {
public:
    /// Copies everything; pass false to leave out the databases (to test a missing file).
    explicit TestProgramFolder(bool withDatabases = true);

    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    QString reportDatabase() const { return file("Crysprin.db"); }
    QString settingsDatabase() const { return file("Settings.db"); }

private:
    QTemporaryDir m_dir;
};
