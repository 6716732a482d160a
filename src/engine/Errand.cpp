/*
 * Hands jobs to one lasting thread and passes back what they throw. Start sets the job and the
 * busy flag under the mutex, Serve runs the job and clears the flag, and Finish waits for that.
 * Both sides wait on the same condition.
 */
#include "engine/Errand.h"

namespace stillpoint {

Errand::Errand() : mThread([this](const std::stop_token& stop) { Serve(stop); }) {}

Errand::~Errand() {
    // The jthread is the last member, so it is joined first, while the mutex and the condition
    // still exist.
    mThread.request_stop();
    mChanged.notify_all();
}

Errand::Job Errand::Start(std::function<void()> job) {
    {
        const std::scoped_lock lock(mMutex);
        mJob = std::move(job);
        mIsBusy = true;
    }
    mChanged.notify_all();
    return Job(*this);
}

std::exception_ptr Errand::Finish() {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [this] { return !mIsBusy; });
    return std::exchange(mFault, nullptr);
}

void Errand::Serve(const std::stop_token& stop) {
    std::unique_lock lock(mMutex);
    while (mChanged.wait(lock, stop, [this] { return mJob != nullptr; })) {
        // Emptying mJob keeps the loop from running the same job twice.
        const std::function<void()> job = std::exchange(mJob, nullptr);
        // The job runs unlocked, so that Finish can take the mutex and wait meanwhile.
        lock.unlock();
        std::exception_ptr fault;
        try {
            job();
        } catch (...) {
            fault = std::current_exception();
        }
        lock.lock();
        mFault = fault;
        mIsBusy = false;
        mChanged.notify_all();
    }
}

} // namespace stillpoint
