#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QThread>
#include <QUrl>

namespace zonara::platform {

namespace {

bool guiAvailable() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app != nullptr && QThread::currentThread() == app->thread();
}

// A scheme is at least two characters, so a drive-letter style "C:" path stays a file.
QUrl urlOf(const QString& target) {
    if (!target.startsWith(u'/')) {
        QUrl url(target, QUrl::TolerantMode);
        if (url.scheme().size() > 1)
            return url;
    }
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(target));
}

} // namespace

bool shellOpen(std::string_view target) {
    if (target.empty() || !guiAvailable())
        return false;
    const QUrl url = urlOf(QString::fromUtf8(target.data(), qsizetype(target.size())));
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace zonara::platform
