#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace stillpoint {

/// A process of the test's own. It is killed when this goes, and when the test's process does.
class ChildProcess {
public:
    /// Runs `body` in a copy of this process, which must have no other threads.
    explicit ChildProcess(const std::function<void()>& body);
    /// Runs a program, found as a shell would find it.
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;

    /// Waits for the next line of its standard output. Empty once it has ended and all is read.
    std::string ReadLine();
    bool IsRunning();
    /// Sends the signal, unless it is 0, and waits for the end. Returns the exit code, or minus the fatal signal.
    int End(int signal = 0);

private:
    pid_t mId = 0;
    int mOutput = -1;
    bool mEnded = false;
    int mStatus = 0;
};

} // namespace stillpoint
