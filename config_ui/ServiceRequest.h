#pragma once
// One web-service request of the preferences dialog at a time, on a worker thread, so the
// dialog never waits for the network: a busy cursor while it runs, a second start while it
// runs does nothing, cancel() stops it at once (the request is told to stop and its result,
// if it still comes, is dropped). The finished result is handed to `done` on the owner's
// thread.
//
// The work must hold copies of everything it uses and report its own failures inside its
// result: an exception escaping it gives a default-constructed result.

#include "services/BackgroundTask.h"

#include <QCursor>
#include <QGuiApplication>
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace zonara {

template <class Result> class TServiceRequest {
public:
    using Work = std::function<Result(const std::atomic<bool>& cancel)>;
    using Done = std::function<void(Result)>;

    // owner: the object on whose thread `done` runs; it outlives this request.
    explicit TServiceRequest(QObject* owner) : m_owner(owner) {}
    ~TServiceRequest() { cancel(); }
    TServiceRequest(const TServiceRequest&) = delete;
    TServiceRequest& operator=(const TServiceRequest&) = delete;

    bool running() const { return m_task != nullptr; }

    // False (and nothing happens) while a request runs.
    bool start(Work work, Done done) {
        if (running())
            return false;
        const unsigned generation = ++m_generation;
        auto cancelFlag = std::make_shared<std::atomic<bool>>(false);
        m_cancel = cancelFlag;
        m_done = std::move(done);
        m_task = std::make_unique<TBackgroundTask<Result>>();
        m_task->setOnFinished([this, generation] {
            // Runs on the worker; the task's destruction stops these calls, so `this` lives.
            QMetaObject::invokeMethod(
                m_owner, [this, generation] { finish(generation); }, Qt::QueuedConnection);
        });
        setBusy(true);
        m_task->start([work = std::move(work), cancelFlag] { return work(*cancelFlag); });
        return true;
    }

    void cancel() {
        if (!running())
            return;
        m_cancel->store(true);
        m_task.reset();
        m_done = nullptr;
        setBusy(false);
    }

private:
    void finish(unsigned generation) {
        if (generation != m_generation || !m_task)
            return;
        std::optional<Result> result = m_task->take();
        if (!result)
            return;
        m_task.reset();
        setBusy(false);
        Done done = std::move(m_done);
        m_done = nullptr;
        if (done)
            done(std::move(*result));
    }

    void setBusy(bool busy) {
        if (busy == m_busy || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return;
        m_busy = busy;
        if (busy)
            QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        else
            QGuiApplication::restoreOverrideCursor();
    }

    QObject* m_owner;
    std::unique_ptr<TBackgroundTask<Result>> m_task;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    Done m_done;
    unsigned m_generation = 0;
    bool m_busy = false;
};

} // namespace zonara
