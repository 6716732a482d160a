/*
 * Forks a child whose standard output feeds a pipe that the parent reads line by line, and keeps
 * its exit status once it has been reaped. The command constructor goes through the same fork,
 * with exec as the body.
 */
#include "app/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "engine/Log.h"

namespace stillpoint {
namespace {

constexpr int kNotFound = 127;

void Execute(const std::vector<std::string>& command) {
    std::vector<char*> words;
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    execvp(words.front(), words.data());
    std::perror(words.front());
    _exit(kNotFound);
}

} // namespace

ChildProcess::ChildProcess(const std::function<void()>& body) {
    // Or the child would write what is still buffered a second time.
    std::fflush(nullptr);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (mId = fork()) < 0) Fail("Cannot start a process");
    if (mId == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copy made by dup2 lacks the close-on-exec flag, so it survives execvp while both
        // original ends close.
        dup2(ends[1], STDOUT_FILENO);
        body();
        _exit(0);
    }
    // As long as the parent held this end too, ReadLine would never see the end of the output.
    close(ends[1]);
    mOutput = ends[0];
}

ChildProcess::ChildProcess(const std::vector<std::string>& command) : ChildProcess([&] { Execute(command); }) {}

ChildProcess::~ChildProcess() {
    End(SIGKILL);
    close(mOutput);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (char letter; read(mOutput, &letter, 1) == 1 && letter != '\n';) line += letter;
    return line;
}

bool ChildProcess::IsRunning() {
    // A reaped process can't be waited for again, so mEnded keeps later calls away from waitpid
    // and kill.
    if (!mEnded) mEnded = waitpid(mId, &mStatus, WNOHANG) == mId;
    return !mEnded;
}

int ChildProcess::End(int signal) {
    if (IsRunning()) {
        if (signal != 0) kill(mId, signal);
        waitpid(mId, &mStatus, 0);
        mEnded = true;
    }
    return WIFEXITED(mStatus) ? WEXITSTATUS(mStatus) : -WTERMSIG(mStatus);
}

} // namespace stillpoint
