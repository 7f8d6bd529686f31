#pragma once

#include "calcstate/SavedChoice.h"
#include "common/DisplayMask.h"
#include "kit/CheckPanel.h"

#include <QString>

#include <functional>
#include <string_view>
#include <vector>

class NumericEntry;
class QRadioButton;

/// The setup panel of a calculator family (frame "Setup", `fraSetup`): the standing choices the
/// family's windows work with (UIF rates and monthly limit, skills levy, the 80/20 inclusion
/// rates, ...), as number fields and pairs of options. It edits the window's own copy of the
/// choices as the user types or clicks; "O&K" (`cmdSetupOK`) tells the window, which saves
/// them and recalculates, and Escape cancels. Tab goes down the fields, then the options.
///
/// Every field and option pair names the `Setup` field it edits. The panel remembers the value
/// it last showed of each, so that the window saves only what the user changed (never a value
/// the panel did not show), and takes in a value another window saved without losing an edit.
class StandingChoicesPanel : public CheckPanel {
    Q_OBJECT
public:
    /// A number the panel edits: its row's caption, the field's name, the window's value it
    /// edits, the field's limits and mask, and the texts before ("  R") and after ("%") it.
    struct Number {
        QString caption;
        const char* name;
        double* value;
        double minimum;
        double maximum;
        DisplayMask mask = DisplayMask::ThreeDecimals;
        QString before;
        QString after;
        const char* field = ""; ///< the `Setup` field it edits
    };

    /// One of a pair of options: its caption, its name and the value it stands for.
    struct Option {
        QString caption;
        const char* name;
        double value;
    };

    /// Two options that choose a value, the first being the design choice. A click sets the
    /// value even on the option already shown; a stored value that is neither option's
    /// exactly leaves the options as they are, while the window keeps working with it.
    struct Choice {
        QString caption;
        Option first;
        Option second;
        std::function<double()> read;
        std::function<void(double)> write;
        const char* field = ""; ///< the `Setup` field it edits
    };

    /// A standing choice the user changed: its `Setup` field and the window's value now.
    struct Change {
        std::string_view field;
        double value;
    };

    struct Configuration {
        std::vector<Number> numbers;
        std::vector<Choice> choices;
        /// The number fields' fixed width in pixels; 0 for their natural width.
        int fieldWidth = 0;
        /// The options in the rows of the numbers, else each pair on a line of its own below.
        bool choicesInRows = true;
        /// A line below the options, above "O&K" (`lblSetupNote`); none when empty.
        QString note;
    };

    /// "80%" (0.8) and "20%" (0.2), named `namePrefix`80 and `namePrefix`20.
    static Choice rate8020(const QString& caption, const char* name80, const char* name20,
                           double& rate, const char* field);
    /// "Yes" and "No".
    static Choice yesNo(const QString& caption, const char* yesName, const char* noName,
                        bool& answer, const char* field);

    StandingChoicesPanel(Configuration configuration, QWidget* parent);

    /// Shows the window's values without writing them back: a stored value beyond a field's
    /// limits stays the window's value until the user changes the field. They become the
    /// values the panel showed.
    void showValues();
    /// The choices whose window value differs from what the panel last showed: the user's
    /// changes since the window's values were last shown or saved.
    std::vector<Change> changes() const;

    /// What O&K saved: the choices written (for the other open windows), or why nothing was.
    struct Saved {
        std::vector<SavedChoice> choices;
        QString error; ///< empty when the record was written
    };
    /// O&K: writes only the choices the user changed to the `Setup` record of the settings
    /// database, so a value this panel did not show (one another window saved meanwhile) is
    /// never overwritten with an older one. The UIF limit is saved as its field reads, and the
    /// window takes that value; a yes-or-no choice is saved as yes or no. On success the saved
    /// values become the values the panel showed.
    Saved saveChanges(const std::string& settingsDatabase);
    /// A value another window saved in the `Setup` field: the window's value and the panel
    /// take it, unless the user has changed that choice here (the change stands and is saved
    /// over it on O&K). False when the panel edits no such field.
    bool takeSaved(std::string_view field, double value);
    /// Puts back the values the panel last showed, in the window and on the panel (Escape).
    void restoreShown();
    /// Puts the focus in the first field.
    void focusFirstField();

    /// A number field by its name (null when the panel has none).
    NumericEntry* numberField(const char* name) const;

signals:
    void confirmed();

private:
    struct ShownNumber {
        NumericEntry* entry;
        double* value;
        std::string_view field;
        double shown; ///< the value the panel last showed
    };
    struct ShownChoice {
        Choice choice;
        QRadioButton* first;
        QRadioButton* second;
        double shown; ///< the value the panel last showed
    };

    static void showChoice(const ShownChoice& shown);

    std::vector<ShownNumber> m_numbers;
    std::vector<ShownChoice> m_choices;
};
