/*
 * Reads the system's clocks and process records for the benchmark's figures, and ranks collected
 * readings. Both memory figures go through one lookup in the process's status file, which throws
 * if the label is not found.
 */
#include "playtest/bench/Gauges.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace stillpoint::playtest {
namespace {

double MemoryStatus(const std::string& label) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        double kilobytes = 0;
        // The label is matched as a whole word, so it must include its colon.
        if (word == label && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("The system does not report " + label);
}

} // namespace

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ProcessorMilliseconds() {
    timespec used;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

double MillisecondsSinceLaunch() {
    timespec now;
    clock_gettime(CLOCK_BOOTTIME, &now);

    // The launch, in ticks since the boot, is the twentieth field after the program's bracketed name.
    constexpr int kLaunchField = 20;
    std::string line, field;
    std::getline(std::ifstream("/proc/self/stat"), line);
    // The name may itself hold spaces or brackets, so the fields are counted from the last closing
    // bracket.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    for (int i = 0; i < kLaunchField; ++i) fields >> field;
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6 - std::stod(field) * 1e3 / sysconf(_SC_CLK_TCK);
}

double ResidentMegabytes() {
    return MemoryStatus("VmRSS:");
}

double PeakResidentMegabytes() {
    return MemoryStatus("VmHWM:");
}

double Readings::Percentile(int percent) const {
    std::vector<double> sorted = mValues;
    std::ranges::sort(sorted);
    // The rank is rounded up: for 5 readings the median's index is (250 + 99) / 100 - 1 = 2, the
    // third lowest. At 0 percent the sum gives -1, hence the floor of 0.
    return sorted.at(std::max((Count() * percent + 99) / 100 - 1, 0));
}

} // namespace stillpoint::playtest
