#pragma once

#include <QWidget>

class QCheckBox;
class StartupStore;

/// The about window: the version, the maker's notices and the choice not to show it at
/// start-up. The choice is saved whenever the window closes, however it is closed.
class frmAbout : public QWidget {
    Q_OBJECT
public:
    frmAbout(StartupStore& store, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    StartupStore& m_store;
    bool m_viewAbout;
    QCheckBox* m_dontShow;
};
