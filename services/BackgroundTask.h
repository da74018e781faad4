#pragma once
// One piece of blocking work (a download) at a time on a worker thread, so that the thread
// owning this object never waits for the network. The owner starts work, carries on, and
// takes the result when it is ready; a finished result stays until taken.
//
// The work must touch only what it was given (copies of settings, its own files): it runs
// while the owner goes on. Destruction never waits: work still running (a stalled server)
// finishes on its own thread and its result is dropped.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace zonara {

template <class Result> class TBackgroundTask {
public:
    using Work = std::function<Result()>;

    TBackgroundTask() : m_state(std::make_shared<State>()) {}
    ~TBackgroundTask() {
        std::lock_guard lock(m_state->mutex);
        m_state->onFinished = nullptr;
    }
    TBackgroundTask(const TBackgroundTask&) = delete;
    TBackgroundTask& operator=(const TBackgroundTask&) = delete;

    // Called on the worker thread right after a result is stored (not after destruction);
    // typically posts a wake-up to the owner's thread.
    void setOnFinished(std::function<void()> onFinished) {
        std::lock_guard lock(m_state->mutex);
        m_state->onFinished = std::move(onFinished);
    }

    // Starts work unless work is running or a result waits to be taken; true when started.
    bool start(Work work) {
        {
            std::lock_guard lock(m_state->mutex);
            if (m_state->running || m_state->result)
                return false;
            m_state->running = true;
        }
        std::thread([state = m_state, work = std::move(work)] {
            std::optional<Result> result;
            try {
                result.emplace(work());
            } catch (...) {
                result.emplace();
            }
            std::lock_guard lock(state->mutex);
            state->result = std::move(result);
            state->running = false;
            state->changed.notify_all();
            if (state->onFinished)
                state->onFinished();
        }).detach();
        return true;
    }

    bool running() const {
        std::lock_guard lock(m_state->mutex);
        return m_state->running;
    }
    bool finished() const {
        std::lock_guard lock(m_state->mutex);
        return m_state->result.has_value();
    }
    bool busy() const {
        std::lock_guard lock(m_state->mutex);
        return m_state->running || m_state->result.has_value();
    }

    // The finished work's result, once; nothing while running or idle.
    std::optional<Result> take() {
        std::lock_guard lock(m_state->mutex);
        std::optional<Result> result = std::move(m_state->result);
        m_state->result.reset();
        return result;
    }

    // Blocks until no work runs or the time has passed; true when none runs. For tests and
    // tools, never for the user-interface thread.
    bool waitIdle(std::chrono::milliseconds timeout) const {
        std::unique_lock lock(m_state->mutex);
        return m_state->changed.wait_for(lock, timeout, [this] { return !m_state->running; });
    }

private:
    struct State {
        mutable std::mutex mutex;
        std::condition_variable changed;
        bool running = false;
        std::optional<Result> result;
        std::function<void()> onFinished;
    };
    std::shared_ptr<State> m_state;
};

} // namespace zonara
