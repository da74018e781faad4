/*
 * Shows a message as a modal Qt box, a notice that does not wait, a call to a test sink or only a
 * line on stderr, whichever the process can take. showMessage fills in the caption and time-out
 * and echoes the text to stderr. It then hands the message to the installed sink, else to a dialog
 * when someone can answer on the GUI thread, else answers with the buttons' default. The sink and
 * the policy live in function-local statics shared by every call. setMessagePolicy and
 * ScopedMessageSinkForTesting replace them.
 */
#include "platform/Dialogs.h"

#include "platform/Translations.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QTimer>
#include <iostream>

namespace zonara::platform {

namespace {

// Empty until a ScopedMessageSinkForTesting installs one; an empty std::function tests false where
// the callers check it.
MessageSink& installedSink() {
    static MessageSink sink;
    return sink;
}

MessagePolicy& installedPolicy() {
    static MessagePolicy policy;
    return policy;
}

// The answer of a box closed without a click: its first (default) button.
MessageResult defaultResult(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageResult::Yes;
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
        break;
    }
    return MessageResult::Ok;
}

// Widgets may only be built on the thread of a QApplication: a bare QCoreApplication, no
// application or another thread all count as no GUI.
bool guiAvailable() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    return app != nullptr && QThread::currentThread() == app->thread();
}

QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Information:
        break;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButtons standardButtonsOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton standardButtonOf(MessageResult result) {
    switch (result) {
    case MessageResult::Cancel:
        return QMessageBox::Cancel;
    case MessageResult::Yes:
        return QMessageBox::Yes;
    case MessageResult::No:
        return QMessageBox::No;
    case MessageResult::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// Any code other than these four reads as the answer a closed box gives.
MessageResult resultOf(int clicked, MessageButtons buttons) {
    switch (clicked) {
    case QMessageBox::Ok:
        return MessageResult::Ok;
    case QMessageBox::Yes:
        return MessageResult::Yes;
    case QMessageBox::No:
        return MessageResult::No;
    case QMessageBox::Cancel:
        return MessageResult::Cancel;
    default:
        return defaultResult(buttons);
    }
}

MessageResult showDialog(const MessageRequest& request) {
    QMessageBox box(iconOf(request.kind), QString::fromStdString(request.caption),
                    QString::fromStdString(request.text), standardButtonsOf(request.buttons));
    const QMessageBox::StandardButton defaultButton =
        standardButtonOf(defaultResult(request.buttons));
    box.setDefaultButton(defaultButton);
    // Escape answers No on a Yes/No box, Ok on an Ok box, and Cancel on both boxes that have a
    // Cancel button.
    box.setEscapeButton(request.buttons == MessageButtons::YesNo ? QMessageBox::No
                        : request.buttons == MessageButtons::Ok  ? QMessageBox::Ok
                                                                 : QMessageBox::Cancel);

    // Declared after the box, so it is destroyed first; a time-out of zero or less leaves the box
    // open until a click.
    QTimer closer;
    if (request.timeout.count() > 0) {
        closer.setSingleShot(true);
        closer.setInterval(request.timeout);
        QPointer<QMessageBox> target(&box);
        // The box is the connection's context, so the connection ends with the box; done() ends
        // exec as if the default button had been clicked.
        QObject::connect(&closer, &QTimer::timeout, &box, [target, defaultButton] {
            if (target)
                target->done(defaultButton);
        });
        closer.start();
    }
    return resultOf(box.exec(), request.buttons);
}

void printToStderr(const MessageRequest& request) {
    std::cerr << request.caption << ": " << request.text << std::endl;
}

} // namespace

std::string standardCaption(MessageKind kind) {
    switch (kind) {
    case MessageKind::Error:
        return TranslateText("Dialogs", "Error");
    case MessageKind::Warning:
        return TranslateText("Dialogs", "Warning");
    case MessageKind::Confirmation:
        return TranslateText("Dialogs", "Confirm");
    case MessageKind::Information:
        break;
    }
    return TranslateText("Dialogs", "Information");
}

void setMessagePolicy(const MessagePolicy& policy) {
    installedPolicy() = policy;
}

MessagePolicy messagePolicy() {
    return installedPolicy();
}

MessageResult showMessage(const MessageRequest& request) {
    // A copy, so the caption and time-out can be filled in without changing the caller's request.
    MessageRequest shown = request;
    if (shown.caption.empty())
        shown.caption = standardCaption(shown.kind);
    const MessagePolicy policy = installedPolicy();
    // The -1 ms marks, for a sink, a message nobody could answer; a request's own positive
    // time-out wins over the policy's.
    if (!policy.someoneCanAnswer)
        shown.timeout = std::chrono::milliseconds(-1);
    else if (shown.timeout.count() <= 0)
        shown.timeout = policy.timeout;
    try {
        // Also where a box is shown: the text stays in the session's log when nobody reads it.
        printToStderr(shown);
        if (const MessageSink& sink = installedSink())
            return sink(shown);
        if (policy.someoneCanAnswer && guiAvailable())
            return showDialog(shown);
        // No sink and no one to ask, or no GUI thread: the caller gets the default, e.g. Yes for
        // YesNoCancel.
        return defaultResult(request.buttons);
    } catch (...) {
        // A message must never take its caller down with it.
        return defaultResult(request.buttons);
    }
}

// Unlike showMessage, the policy is not read, nothing waits, and stderr gets the text only when
// there is neither a sink nor a GUI.
void showNotice(const MessageRequest& request) {
    MessageRequest shown = request;
    if (shown.caption.empty())
        shown.caption = standardCaption(shown.kind);
    try {
        if (const MessageSink& sink = installedSink()) {
            sink(shown);
            return;
        }
        if (!guiAvailable()) {
            printToStderr(shown);
            return;
        }
        // Over a full-screen window, without taking input from it, and gone by itself.
        auto* box = new QMessageBox(iconOf(shown.kind), QString::fromStdString(shown.caption),
                                    QString::fromStdString(shown.text), QMessageBox::Ok);
        // Owned by no one: the box deletes itself when closed by a click or the timer, so the
        // function can return at once.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setAttribute(Qt::WA_ShowWithoutActivating);
        box->setModal(false);
        box->setWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint |
                            Qt::WindowDoesNotAcceptFocus);
        box->show();
        // With the box as context, a box already closed and deleted cancels the pending close.
        if (shown.timeout.count() > 0)
            QTimer::singleShot(shown.timeout, box, &QWidget::close);
    } catch (...) {
        // A notice must never take its caller down with it.
    }
}

// Swaps the new sink in and keeps the old one for the destructor to put back, so nested scopes
// unwind in reverse order.
ScopedMessageSinkForTesting::ScopedMessageSinkForTesting(MessageSink sink)
    : m_previous(std::exchange(installedSink(), std::move(sink))) {}

ScopedMessageSinkForTesting::~ScopedMessageSinkForTesting() {
    installedSink() = std::move(m_previous);
}

} // namespace zonara::platform
