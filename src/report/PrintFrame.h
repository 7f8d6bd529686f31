#pragma once

#include "common/PrintLanguage.h"

#include <QFrame>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

/// What a calculator's print frame holds besides its three buttons.
struct PrintFrameOptions {
    /// "&Cancel" on the tax calculators, "C&ancel" on the financial calculators.
    QString cancelCaption = QStringLiteral("&Cancel");
    /// The "&English print" / "&Afrikaans print" options of the period tax checks.
    bool languageChoice = false;
    /// A box for the name the report shows (at most 50 characters), with its label.
    bool nameBox = false;
    QString nameLabel = QStringLiteral("Employee name :");
    QString nameBoxObjectName = QStringLiteral("Text1");
    /// More controls for the frame (the loan calculator's amortisation choice); the frame
    /// takes ownership. May be null.
    QWidget* extraContent = nullptr;
};

/// The print frame every calculator shows on "&Print": a cyan panel with "P&rint directly to
/// printer" (`cmdPD`), "&View/Export report" (`cmdVR`) and a cancel button (`cmdCancel`), and,
/// as the calculator needs, the language options (`Option1`, `Option2`), a name box (`Text1`)
/// and extra content; below the buttons, "Inc&lude the working" (`chkWorking`, off until the
/// clerk ticks it, and kept while the frame's window is open). A print button emits printRequested
/// with the PrintDestination value and then hides the frame; cancel (or Esc) hides it and emits
/// cancelled. Whether the calculator writes its record before showing the frame or on the button is
/// its own affair.
class PrintFrame : public QFrame {
    Q_OBJECT
public:
    static constexpr int kNameMaxLength = 50;

    explicit PrintFrame(const PrintFrameOptions& options = {}, QWidget* parent = nullptr);

    /// The language chosen (English unless "&Afrikaans print" is selected).
    PrintLanguage language() const;
    void setLanguage(PrintLanguage language);
    /// The name typed (empty without a name box).
    QString name() const;
    void setName(const QString& name);
    /// Whether "Inc&lude the working" is ticked: the printout then ends with the working.
    bool includesWorking() const;

    /// Shows the frame in front of its siblings with the focus on its first choice: the name
    /// box where there is one (so typed letters and spaces go into the name), else the first
    /// option, else "P&rint directly to printer". The focus is shown as when reached by Tab.
    void present();

signals:
    void printRequested(short destination);
    void cancelled();

protected:
    /// Enter presses the focused button; in the name box it presses nothing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void requestPrint(short destination);
    void cancel();

    QPushButton* m_printButton = nullptr;
    QRadioButton* m_english = nullptr;
    QRadioButton* m_afrikaans = nullptr;
    QLineEdit* m_name = nullptr;
    QCheckBox* m_includeWorking = nullptr;
};
