#include "controls/Messages.h"
#include "controls/MessageRecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

TEST(Messages, RecorderCatchesEveryMessageWithItsCaptionIconAndButtons) {
    MessageRecorder recorder;
    recorder.expectMessages();
    const MessageReply reply =
        Messages::show(nullptr, MessageIcon::Error, "Incorrect Date",
                       "The date entered is invalid please enter a valid date.");
    EXPECT_EQ(reply, MessageReply::Ok);
    ASSERT_EQ(recorder.messages.size(), 1);
    const RecordedMessage& message = recorder.messages.first();
    EXPECT_EQ(message.icon, MessageIcon::Error);
    EXPECT_EQ(message.title, "Incorrect Date");
    EXPECT_EQ(message.text, "The date entered is invalid please enter a valid date.");
    EXPECT_EQ(message.buttons, MessageButtons::Ok);

    Messages::show(nullptr, MessageIcon::None, QString(),
                   "Only a maximum of 24 are allowed i.e. Principal member & first beneficiary!");
    EXPECT_EQ(recorder.messages.last().title, "Trelvan 2023") << "a message without a title";
    EXPECT_EQ(recorder.lastText(),
              "Only a maximum of 24 are allowed i.e. Principal member & first beneficiary!");
}

TEST(Messages, RecorderAnswersFromItsQueueThenWithTheDefaultButton) {
    MessageRecorder recorder;
    EXPECT_EQ(recorder.lastText(), "");
    recorder.queueReply(MessageReply::No);
    recorder.queueReply(MessageReply::Cancel);
    const auto ask = [](MessageButtons buttons) {
        return Messages::show(nullptr, MessageIcon::Question, "Print", "Print now?", buttons);
    };
    EXPECT_EQ(ask(MessageButtons::YesNo), MessageReply::No);
    EXPECT_EQ(ask(MessageButtons::YesNoCancel), MessageReply::Cancel);
    EXPECT_EQ(ask(MessageButtons::YesNo), MessageReply::Yes);
    EXPECT_EQ(ask(MessageButtons::OkCancel), MessageReply::Ok);
    EXPECT_EQ(recorder.messages.size(), 4);
}

TEST(Messages, RecorderPutsThePreviousSinkBack) {
    ASSERT_EQ(Messages::sink(), nullptr) << "the message box serves outside a recorder";
    MessageRecorder outer;
    {
        MessageRecorder inner;
        inner.expectMessages();
        EXPECT_EQ(Messages::sink(), &inner);
        Messages::show(nullptr, MessageIcon::Warning, "Inner", "caught inside");
        EXPECT_EQ(inner.messages.size(), 1);
    }
    EXPECT_EQ(Messages::sink(), &outer);
    outer.expectMessages();
    Messages::show(nullptr, MessageIcon::Warning, "Outer", "caught outside");
    ASSERT_EQ(outer.messages.size(), 1);
    EXPECT_EQ(outer.lastText(), "caught outside");
}

TEST(Messages, AMessageTheTestDidNotExpectIsAFault) {
    QList<RecordedMessage> reported;
    const MessageRecorder::UnexpectedMessageHandler previous =
        MessageRecorder::setUnexpectedMessageHandler(
            [&reported](const RecordedMessage& message) { reported.append(message); });
    {
        MessageRecorder recorder;
        Messages::show(nullptr, MessageIcon::Error, "Report", "The report file is missing.");
        EXPECT_EQ(recorder.messages.size(), 1) << "still recorded and answered";
        recorder.expectMessages();
        Messages::show(nullptr, MessageIcon::Error, "Report", "Expected this time.");
    }
    MessageRecorder::setUnexpectedMessageHandler(previous);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0].text, "The report file is missing.");
}

namespace {

// Runs `press` on the message box as soon as it is open; the box is then always closed, so
// a failing test cannot hang on it.
void whenBoxOpens(std::function<void(QMessageBox*)> press) {
    QTimer::singleShot(0, [press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box open";
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* stray = qobject_cast<QMessageBox*>(widget))
                    stray->done(0);
            return;
        }
        press(box);
        if (box->isVisible())
            box->done(0);
    });
}

} // namespace

TEST(Messages, TheMessageBoxShowsPlainTextAndGivesTheButtonPressed) {
    ASSERT_EQ(Messages::sink(), nullptr);
    whenBoxOpens([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Incorrect Period!");
        EXPECT_EQ(box->text(), "<b>R 600</b>");
        EXPECT_EQ(box->textFormat(), Qt::PlainText) << "typed text is never markup";
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()),
                  box->button(QMessageBox::Yes));
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(Messages::show(nullptr, MessageIcon::Error, "Incorrect Period!", "<b>R 600</b>",
                             MessageButtons::YesNo),
              MessageReply::No);

    whenBoxOpens([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Trelvan 2023");
        box->reject(); // Escape
    });
    EXPECT_EQ(Messages::show(nullptr, MessageIcon::Information, "", "Closed without a button",
                             MessageButtons::OkCancel),
              MessageReply::Cancel);
}

// A box stands over the window that asked: a calculator in a corner of a large main window
// gets its message over itself, not in the middle of the main window or of the screen.
TEST(Messages, TheMessageBoxStandsCentredOverTheWindowThatAsked) {
    QMdiArea main;
    main.setGeometry(20, 30, 1200, 900);
    auto* calculator = new QLabel("a calculator");
    calculator->setMinimumSize(300, 200);
    QMdiSubWindow* sub = main.addSubWindow(calculator);
    sub->move(0, 0);
    main.show();
    sub->show();
    QCoreApplication::processEvents();

    struct Asker {
        const char* what;
        QWidget* parent;
        QWidget* frame; ///< where the box's centre must lie
    };
    for (const Asker& asker : {Asker{"a calculator in the corner", calculator, sub},
                               Asker{"the main window", &main, &main}}) {
        SCOPED_TRACE(asker.what);
        const QRect frame(asker.frame->mapToGlobal(QPoint(0, 0)), asker.frame->size());
        QPoint centre;
        whenBoxOpens([&centre](QMessageBox* box) { centre = box->geometry().center(); });
        Messages::show(asker.parent, MessageIcon::Error, "Incorrect Period!",
                       "The maximum period  allowed is 600 months");
        EXPECT_TRUE(frame.contains(centre))
            << "box centred at " << centre.x() << "," << centre.y() << "; the window spans "
            << frame.left() << ".." << frame.right() << " x " << frame.top() << ".."
            << frame.bottom();
    }
}
