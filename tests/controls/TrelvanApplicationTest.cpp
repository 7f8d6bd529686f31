#include "controls/TrelvanApplication.h"
#include "controls/MessageRecorder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

/// An object whose event handler fails the way an unforeseen fault in a print would.
class FailingHandler : public QObject {
public:
    int handled = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++handled;
        throw std::runtime_error("the report could not be laid out");
    }
};

} // namespace

TEST(TrelvanApplication, AFailureInAnEventHandlerIsToldAndTheProgramGoesOn) {
    ASSERT_NE(qobject_cast<TrelvanApplication*>(QCoreApplication::instance()), nullptr);
    MessageRecorder recorder;
    recorder.expectMessages();
    FailingHandler handler;

    QEvent first(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&handler, &first));
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_EQ(recorder.messages.first().icon, MessageIcon::Error);
    EXPECT_TRUE(recorder.lastText().contains("the report could not be laid out"))
        << recorder.lastText().toStdString();

    // The event loop still delivers: a posted event reaches the handler and fails the same way.
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(handler.handled, 2);
    EXPECT_EQ(recorder.messages.size(), 2);
}
