// The two car windows as the menu opens them, widget by widget: every control's name, class,
// text, whether it shows and takes input, and the order Tab follows, against the recorded
// layout, in each of their states. With TRELVAN_WIDGET_DUMP set to a folder, the test also
// writes each state there with every widget's place and size in the window, to compare two
// builds pixel by pixel.
#include "support/ProgramFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QTextStream>

#include <algorithm>

namespace {

struct CarWindowWidgets : ProgramFixture {};

QString textOf(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* line = qobject_cast<const QLineEdit*>(w))
        return line->text();
    if (auto* box = qobject_cast<const QGroupBox*>(w))
        return box->title();
    return {};
}

/// One line a widget, sorted so that the order the window made them in does not count; then
/// the Tab order. With `geometry`, each line ends with the widget's place and size.
QStringList dump(QWidget* window, bool geometry) {
    QStringList widgets;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QString line = QStringLiteral("%1 %2 '%3'%4%5")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                                textOf(w), w->isVisible() ? QString() : QStringLiteral(" hidden"),
                                w->isEnabled() ? QString() : QStringLiteral(" disabled"));
        if (geometry) {
            const QPoint at = w->mapTo(window, QPoint(0, 0));
            line += QStringLiteral(" @%1,%2 %3x%4")
                        .arg(at.x())
                        .arg(at.y())
                        .arg(w->width())
                        .arg(w->height());
        }
        widgets << line;
    }
    std::sort(widgets.begin(), widgets.end());
    QStringList lines = widgets;
    lines << QStringLiteral("-- Tab order");
    QWidget* w = window;
    for (int guard = 0; guard < 1000; ++guard) {
        w = w->nextInFocusChain();
        if (w == window)
            break;
        if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
            w->isEnabled())
            lines << w->objectName();
    }
    return lines;
}

/// Compares the window's state with its recording and writes the full dump where asked.
void expectRecorded(QWidget* window, const QString& state) {
    const QString dumpDir = qEnvironmentVariable("TRELVAN_WIDGET_DUMP");
    if (!dumpDir.isEmpty()) {
        QDir().mkpath(dumpDir);
        QFile out(dumpDir + QLatin1Char('/') + state + QStringLiteral(".txt"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream(&out) << dump(window, true).join(QLatin1Char('\n')) << '\n';
    }
    QFile recorded(QStringLiteral(TRELVAN_WIDGET_GOLDEN_DIR "/") + state + QStringLiteral(".txt"));
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly | QIODevice::Text)) << state.toStdString();
    const QStringList expected =
        QString::fromUtf8(recorded.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList actual = dump(window, false);
    EXPECT_EQ(actual.join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString())
        << state.toStdString();
}

} // namespace

TEST_F(CarWindowWidgets, CarAllowanceShowsEveryControlOfBothMethods) {
    QWidget* w = open("mnuCarAll1");
    ASSERT_NE(w, nullptr);
    expectRecorded(w, QStringLiteral("frmCarAll1-deemed"));
    auto* kept = w->findChild<QRadioButton*>(QStringLiteral("Option4"));
    ASSERT_NE(kept, nullptr);
    QTest::mouseClick(kept, Qt::LeftButton);
    expectRecorded(w, QStringLiteral("frmCarAll1-actual"));
}

TEST_F(CarWindowWidgets, CompanyCarShowsEveryControlWithoutAndWithACar) {
    QWidget* w = open("mnuCompCar");
    ASSERT_NE(w, nullptr);
    expectRecorded(w, QStringLiteral("frmCompCar-empty"));
    click(w, QStringLiteral("cmdAdd"));
    expectRecorded(w, QStringLiteral("frmCompCar-added"));
    type(w, QStringLiteral("txtCCRegNumber"), QStringLiteral("CA 123"));
    expectRecorded(w, QStringLiteral("frmCompCar-registered"));
}
