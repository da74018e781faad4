#pragma once
// Message boxes. Every text goes to stderr as "caption: text". With a QApplication and
// someone to answer (see MessagePolicy) it is also shown as a Qt dialog; otherwise (tools,
// tests, libraries, a saver nobody sits at) the default button is answered at once.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace zonara::platform {

enum class MessageKind { Error, Warning, Information, Confirmation };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

struct MessageRequest {
    MessageKind kind = MessageKind::Information;
    std::string text;
    std::string caption; // empty: the kind's standard caption ("Error", "Warning", ...)
    MessageButtons buttons = MessageButtons::Ok;
    std::chrono::milliseconds timeout{0}; // > 0: the box closes itself after this time
};

// Shows a message and waits for the answer (or the time-out, which answers the default).
MessageResult showMessage(const MessageRequest& request);

inline MessageResult showMessage(MessageKind kind, std::string_view text,
                                 std::string_view caption = {},
                                 MessageButtons buttons = MessageButtons::Ok) {
    return showMessage(MessageRequest{kind, std::string(text), std::string(caption), buttons, {}});
}

// Who can answer a box in this process. A screen saver drawn into someone else's window, a
// snapshot run or a display without input has nobody to click: its boxes only go to stderr.
// A full-screen saver's boxes close themselves after `timeout` so that it never hangs.
struct MessagePolicy {
    bool someoneCanAnswer = true;
    std::chrono::milliseconds timeout{0}; // > 0: boxes without a time-out of their own get it
};
// Set once at start-up by the program entry; the default answers every box in a dialog.
void setMessagePolicy(const MessagePolicy& policy);
MessagePolicy messagePolicy();

// Shows a message without waiting for it (a notice): the caller goes on, input still reaches
// the other windows, and the box closes itself after the request's time-out. The test sink
// receives it like any message; without a GUI it goes to stderr.
void showNotice(const MessageRequest& request);

// The standard caption of a kind.
std::string standardCaption(MessageKind kind);

// Test hook: while installed, every message goes to the sink instead of a dialog (after it
// went to stderr), with the policy's time-out filled in. The sink sees messages nobody can
// answer too; such a request has timeout -1 ms.
using MessageSink = std::function<MessageResult(const MessageRequest&)>;
class ScopedMessageSinkForTesting {
public:
    explicit ScopedMessageSinkForTesting(MessageSink sink);
    ~ScopedMessageSinkForTesting();
    ScopedMessageSinkForTesting(const ScopedMessageSinkForTesting&) = delete;
    ScopedMessageSinkForTesting& operator=(const ScopedMessageSinkForTesting&) = delete;

private:
    MessageSink m_previous;
};

} // namespace zonara::platform
