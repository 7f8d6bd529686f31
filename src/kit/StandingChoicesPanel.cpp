#include "kit/StandingChoicesPanel.h"

#include "controls/NumericEntry.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr double kRate80 = 0.8;
constexpr double kRate20 = 0.2;
constexpr int kColumns = 3; ///< the columns after the caption: before, field, after

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

StandingChoicesPanel::Choice StandingChoicesPanel::rate8020(const QString& caption,
                                                            const char* name80, const char* name20,
                                                            double& rate) {
    return {caption,
            {QStringLiteral("80%"), name80, kRate80},
            {QStringLiteral("20%"), name20, kRate20},
            [&rate] { return rate; },
            [&rate](double value) { rate = value; }};
}

StandingChoicesPanel::Choice StandingChoicesPanel::yesNo(const QString& caption,
                                                         const char* yesName, const char* noName,
                                                         bool& answer) {
    return {caption,
            {QStringLiteral("Yes"), yesName, 1},
            {QStringLiteral("No"), noName, 0},
            [&answer] { return answer ? 1.0 : 0.0; },
            [&answer](double value) { answer = value != 0; }};
}

StandingChoicesPanel::StandingChoicesPanel(Configuration configuration, QWidget* parent)
    : CheckPanel(QStringLiteral("Setup"), parent) {
    setObjectName(QStringLiteral("fraSetup"));
    QList<QWidget*> order;

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    int row = 0;
    for (const Number& number : configuration.numbers) {
        auto* field = new NumericEntry(NumericEntry::Kind::Double, this);
        field->setObjectName(QString::fromLatin1(number.name));
        field->setMask(number.mask);
        field->setMinimum(number.minimum);
        field->setMaximum(number.maximum);
        if (configuration.fieldWidth > 0)
            field->setFixedWidth(configuration.fieldWidth);
        // Each field edits the window's copy at once.
        double* value = number.value;
        connect(field, &NumericEntry::valueChanged, this,
                [value](double typed) { *value = typed; });
        m_numbers.emplace_back(field, value);
        order << field;

        QLabel* caption = plainLabel(number.caption, this);
        caption->setBuddy(field);
        grid->addWidget(caption, row, 0);
        if (!number.before.isEmpty())
            grid->addWidget(plainLabel(number.before, this), row, 1, Qt::AlignRight);
        grid->addWidget(field, row, 2);
        if (!number.after.isEmpty())
            grid->addWidget(plainLabel(number.after, this), row, 3);
        ++row;
    }
    content()->addLayout(grid);

    for (const Choice& choice : configuration.choices) {
        auto option = [this](const Option& shown) {
            auto* button = new QRadioButton(shown.caption, this);
            button->setObjectName(QString::fromLatin1(shown.name));
            return button;
        };
        QRadioButton* first = option(choice.first);
        QRadioButton* second = option(choice.second);
        auto* group = new QButtonGroup(this);
        group->addButton(first);
        group->addButton(second);
        first->setChecked(true); // the design choice
        connect(first, &QRadioButton::clicked, this,
                [write = choice.write, value = choice.first.value] { write(value); });
        connect(second, &QRadioButton::clicked, this,
                [write = choice.write, value = choice.second.value] { write(value); });
        m_choices.push_back({choice, first, second});
        order << first << second;

        auto* line = new QHBoxLayout;
        if (!configuration.choicesInRows)
            line->addWidget(plainLabel(choice.caption, this));
        line->addWidget(first);
        line->addWidget(second);
        line->addStretch(1);
        if (configuration.choicesInRows) {
            grid->addWidget(plainLabel(choice.caption, this), row, 0);
            grid->addLayout(line, row++, 1, 1, kColumns);
        } else {
            content()->addLayout(line);
        }
    }

    auto* ok = new QPushButton(QStringLiteral("O&K"), this);
    ok->setObjectName(QStringLiteral("cmdSetupOK"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    content()->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &StandingChoicesPanel::confirmed);
    setConfirmButton(ok);
    order << ok;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void StandingChoicesPanel::showValues() {
    for (const auto& [field, value] : m_numbers) {
        const QSignalBlocker quiet(field);
        field->setValue(*value);
    }
    for (const ShownChoice& shown : m_choices) {
        const double value = shown.choice.read();
        if (value == shown.choice.first.value)
            shown.first->setChecked(true);
        else if (value == shown.choice.second.value)
            shown.second->setChecked(true);
    }
}

void StandingChoicesPanel::focusFirstField() {
    if (!m_numbers.empty())
        m_numbers.front().first->setFocus();
}

NumericEntry* StandingChoicesPanel::numberField(const char* name) const {
    const auto found = std::find_if(m_numbers.begin(), m_numbers.end(), [name](const auto& entry) {
        return entry.first->objectName() == QLatin1String(name);
    });
    return found == m_numbers.end() ? nullptr : found->first;
}

double StandingChoicesPanel::asTyped(const char* name) const {
    const NumericEntry* field = numberField(name);
    return std::clamp(field->textValue(), field->minimum(), field->maximum());
}
