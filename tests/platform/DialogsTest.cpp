/*
 * Tests the message layer. showMessage builds a request holding a caption, buttons and a time-out.
 * The caption is the standard one for the kind unless the caller passes its own. The innermost
 * test sink answers the request if one is installed. Without an application object, or when the
 * policy says nobody answers, the text goes to stderr and the default answer comes back. Otherwise
 * a modal QMessageBox is shown. A process-wide policy gives boxes without their own time-out one.
 * The GUI tests run an offscreen QApplication and answer boxes from timers queued before the
 * blocking call.
 */
#include "platform/Dialogs.h"

#include "support/OffscreenApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zonara::platform {
namespace {

using namespace std::chrono_literals;

TEST(Dialogs, SinkSeesTheStandardCaptionOfEachKind) {
    struct Row {
        MessageKind kind;
        const char* caption;
    };
    const Row rows[] = {
        {MessageKind::Error, "Error"},
        {MessageKind::Warning, "Warning"},
        {MessageKind::Information, "Information"},
        {MessageKind::Confirmation, "Confirm"},
    };
    std::vector<MessageRequest> seen;
    // The sink answers Cancel to everything, so getting Cancel back proves the request went to the
    // sink and not to a box.
    ScopedMessageSinkForTesting sink([&](const MessageRequest& request) {
        seen.push_back(request);
        return MessageResult::Cancel;
    });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        seen.clear();
        EXPECT_EQ(showMessage(row.kind, "text", {}, MessageButtons::OkCancel),
                  MessageResult::Cancel);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].caption, row.caption);
        EXPECT_EQ(seen[0].kind, row.kind);
        EXPECT_EQ(seen[0].text, "text");
        EXPECT_EQ(seen[0].buttons, MessageButtons::OkCancel);
        // standardCaption returns the same text the sink received.
        EXPECT_EQ(standardCaption(row.kind), row.caption);
    }
}

TEST(Dialogs, OwnCaptionIsKeptAndSinksNest) {
    std::vector<std::string> outer, inner;
    ScopedMessageSinkForTesting outerSink([&](const MessageRequest& r) {
        outer.push_back(r.caption);
        return MessageResult::Ok;
    });
    {
        ScopedMessageSinkForTesting innerSink([&](const MessageRequest& r) {
            inner.push_back(r.caption);
            return MessageResult::No;
        });
        // The caller's caption is kept exactly, leading space included. The inner sink takes
        // requests while it exists; after its scope the outer one answers again.
        EXPECT_EQ(showMessage(MessageKind::Warning, "x", " Zonara", MessageButtons::YesNo),
                  MessageResult::No);
    }
    showMessage(MessageKind::Error, "y");
    EXPECT_THAT(inner, testing::ElementsAre(" Zonara"));
    EXPECT_THAT(outer, testing::ElementsAre("Error"));
}

TEST(Dialogs, WithoutGuiTheTextGoesToStderrAndTheDefaultAnswers) {
    // DialogsWithGui destroys its application in TearDown, so no application object is left over
    // for this test.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    struct Row {
        MessageButtons buttons;
        MessageResult expected;
    };
    // The default answer is the first affirmative button: Ok, or Yes when there is no Ok.
    const Row rows[] = {
        {MessageButtons::Ok, MessageResult::Ok},
        {MessageButtons::OkCancel, MessageResult::Ok},
        {MessageButtons::YesNo, MessageResult::Yes},
        {MessageButtons::YesNoCancel, MessageResult::Yes},
    };
    for (const Row& row : rows) {
        testing::internal::CaptureStderr();
        const MessageResult result =
            showMessage(MessageKind::Error, "Could not create user data path.", {}, row.buttons);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Error: Could not create user data path.\n");
        EXPECT_EQ(result, row.expected);
    }
}

class DialogsWithGui : public testing::Test {
protected:
    void SetUp() override { m_app = std::make_unique<test::OffscreenApplication<QApplication>>(); }
    void TearDown() override { m_app.reset(); }

    // Clicks the button of the modal box once it is shown.
    static void clickWhenShown(QMessageBox::StandardButton which) {
        // The zero-delay timer runs inside the modal box's event loop. If the box is not up yet,
        // the lambda queues itself again, so it retries on each pass instead of recursing on the
        // stack.
        QTimer::singleShot(0, [which] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->button(which) != nullptr)
                box->button(which)->click();
            else
                clickWhenShown(which);
        });
    }

private:
    std::unique_ptr<test::OffscreenApplication<QApplication>> m_app;
};

TEST_F(DialogsWithGui, BoxAnswersTheClickedButton) {
    // The click is queued before showMessage because showMessage blocks in the modal loop until a
    // button is pressed.
    clickWhenShown(QMessageBox::No);
    EXPECT_EQ(showMessage(MessageKind::Confirmation, "Delete?", {}, MessageButtons::YesNoCancel),
              MessageResult::No);
    clickWhenShown(QMessageBox::Cancel);
    EXPECT_EQ(showMessage(MessageKind::Warning, "Go on?", {}, MessageButtons::OkCancel),
              MessageResult::Cancel);
}

TEST_F(DialogsWithGui, TimedBoxClosesItselfWithTheDefaultAnswer) {
    QString shownCaption;
    // The timer fires once inside the modal loop, while the box is shown, and records its title.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            shownCaption = box->windowTitle();
    });
    QElapsedTimer clock;
    clock.start();
    MessageRequest request{MessageKind::Information, "Weather updated", "Zonara Weather",
                           MessageButtons::YesNo, 150ms};
    EXPECT_EQ(showMessage(request), MessageResult::Yes);
    // The time-out is 150 ms; 140 leaves room for timer granularity. The 10 s upper bound only
    // catches a box that waited for a click.
    EXPECT_GE(clock.elapsed(), 140);
    EXPECT_LT(clock.elapsed(), 10'000);
    EXPECT_EQ(shownCaption, "Zonara Weather");
}

// Sets a policy for one test and restores the default afterwards.
class ScopedPolicy {
public:
    // The policy in force before is saved, so nested scopes unwind in order.
    explicit ScopedPolicy(MessagePolicy policy) : m_previous(messagePolicy()) {
        setMessagePolicy(policy);
    }
    ~ScopedPolicy() { setMessagePolicy(m_previous); }

private:
    MessagePolicy m_previous;
};

// A saver nobody sits at must never wait for a click: the text goes to stderr only and the
// default answer comes back at once, although a GUI is there.
TEST_F(DialogsWithGui, NobodyToAnswerMeansStderrAndTheDefaultAtOnce) {
    // The false flag means nobody is there to answer, which must skip the box whatever the GUI
    // state.
    const ScopedPolicy nobody({false, 0ms});
    bool boxShown = false;
    QTimer probe;
    // Every 10 ms the probe closes any box that appears with No. A wrongly shown box then fails
    // the checks below instead of hanging the test.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxShown = true;
            box->done(QMessageBox::No);
        }
    });
    probe.start(10);
    QElapsedTimer clock;
    clock.start();
    testing::internal::CaptureStderr();
    EXPECT_EQ(showMessage(MessageKind::Error, "Zonara.db is damaged", {}, MessageButtons::YesNo),
              MessageResult::Yes);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: Zonara.db is damaged\n");
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(boxShown);
}

TEST_F(DialogsWithGui, APolicyTimeOutClosesEveryBoxWithoutOneOfItsOwn) {
    const ScopedPolicy timed({true, 150ms});
    QElapsedTimer clock;
    clock.start();
    testing::internal::CaptureStderr();
    EXPECT_EQ(showMessage(MessageKind::Error, "The map image cannot be used."), MessageResult::Ok);
    // rfind(..., 0) == 0 checks that stderr starts with the text and allows anything after it.
    EXPECT_EQ(
        testing::internal::GetCapturedStderr().rfind("Error: The map image cannot be used.\n", 0),
        0u);
    EXPECT_GE(clock.elapsed(), 140);
    EXPECT_LT(clock.elapsed(), 10'000);
}

TEST(Dialogs, SinkSeesThePolicysTimeOutOrThatNobodyAnswers) {
    std::vector<std::chrono::milliseconds> seen;
    const ScopedMessageSinkForTesting sink([&](const MessageRequest& r) {
        seen.push_back(r.timeout);
        return MessageResult::Ok;
    });
    {
        const ScopedPolicy timed({true, 30000ms});
        showMessage(MessageKind::Error, "a");
        showMessage(MessageRequest{MessageKind::Information, "b", "", MessageButtons::Ok, 4000ms});
    }
    {
        const ScopedPolicy nobody({false, 30000ms});
        showMessage(MessageKind::Error, "c");
    }
    showMessage(MessageKind::Error, "d");
    // The first call gets the policy's 30000 ms and the second keeps its own 4000 ms. With nobody
    // to answer the sink sees -1 ms. After both scopes the default policy gives 0 ms.
    EXPECT_THAT(seen, testing::ElementsAre(30000ms, 4000ms, -1ms, 0ms));
}

} // namespace
} // namespace zonara::platform
