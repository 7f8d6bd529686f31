#include "controls/DefaultButton.h"
#include "controls/NumericEntry.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
struct Window {
    QWidget widget;
    NumericEntry* field = new NumericEntry(&widget);
    QPushButton* calculate = new QPushButton("&Calculate", &widget);
    QPushButton* other = new QPushButton("&Print", &widget);
    int calculated = 0;
    int printed = 0;
    Window() {
        auto* layout = new QVBoxLayout(&widget);
        layout->addWidget(field);
        layout->addWidget(calculate);
        layout->addWidget(other);
        QObject::connect(calculate, &QPushButton::clicked, [this] { ++calculated; });
        QObject::connect(other, &QPushButton::clicked, [this] { ++printed; });
        DefaultButton::install(&widget, calculate);
        widget.show();
        widget.activateWindow();
    }
};
} // namespace

TEST(DefaultButton, EnterInAFieldPressesTheDefaultButton) {
    Window w;
    w.field->setFocus();
    w.field->selectAll();
    QTest::keyClicks(w.field, "123");
    QTest::keyClick(w.field, Qt::Key_Return);
    QTest::keyClick(w.field, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.calculated, 2);
    EXPECT_EQ(w.field->value(), 123);
}

TEST(DefaultButton, AFocusedButtonTakesEnterItself) {
    Window w;
    w.other->setFocus();
    QTest::keyClick(w.other, Qt::Key_Return);
    EXPECT_EQ(w.printed, 1);
    EXPECT_EQ(w.calculated, 0);
}

TEST(DefaultButton, ADisabledDefaultButtonIsNotPressed) {
    Window w;
    w.calculate->setEnabled(false);
    w.field->setFocus();
    QTest::keyClick(w.field, Qt::Key_Return);
    EXPECT_EQ(w.calculated, 0);
}
