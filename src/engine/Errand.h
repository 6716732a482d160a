#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace stillpoint {

/// A thread of its own that does one job at a time beside the caller's. A frame's jobs are too short to make a thread
/// for each: making it and seeing it end took about as long as the job.
class Errand {
public:
    Errand();
    ~Errand();
    Errand(const Errand&) = delete;
    Errand& operator=(const Errand&) = delete;

    /// A job under way, which is waited for at the latest when this goes, as the job may use what the caller keeps.
    class Job {
    public:
        explicit Job(Errand& errand) : mErrand(&errand) {}
        Job(Job&& other) noexcept : mErrand(std::exchange(other.mErrand, nullptr)) {}
        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;
        ~Job() {
            if (mErrand) mErrand->Finish();
        }

        /// Returns once the job is done, and throws what it threw.
        void Wait() {
            std::exception_ptr fault = std::exchange(mErrand, nullptr)->Finish();
            if (fault) std::rethrow_exception(fault);
        }

    private:
        Errand* mErrand;
    };

    /// The job before must have been waited for.
    [[nodiscard]] Job Start(std::function<void()> job);

private:
    std::exception_ptr Finish();
    void Serve(const std::stop_token& stop);

    std::mutex mMutex;
    std::condition_variable_any mChanged;
    std::function<void()> mJob;
    bool mIsBusy = false;
    std::exception_ptr mFault;
    /// Last, so that it begins once all the rest is made.
    std::jthread mThread;
};

} // namespace stillpoint
