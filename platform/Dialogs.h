#pragma once
// Message boxes. With a QApplication they are Qt dialogs; without one (tools, tests,
// libraries) the text goes to stderr as "caption: text" and the default button is answered.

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

// Shows a message without waiting for it (a notice): the caller goes on, input still reaches
// the other windows, and the box closes itself after the request's time-out. The test sink
// receives it like any message; without a GUI it goes to stderr.
void showNotice(const MessageRequest& request);

// The standard caption of a kind.
std::string standardCaption(MessageKind kind);

// Test hook: while installed, every message goes to the sink instead of a dialog or stderr.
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
