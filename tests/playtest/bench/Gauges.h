#pragma once

#include <functional>
#include <vector>

namespace stillpoint::playtest {

/// How long `work` takes by the wall clock.
double Milliseconds(const std::function<void()>& work);
/// The processor time that all of this process's threads have taken, in milliseconds.
double ProcessorMilliseconds();
/// The age of this process, which includes loading its libraries. It may be up to a clock tick too high.
double MillisecondsSinceLaunch();

double ResidentMegabytes();
double PeakResidentMegabytes();

/// Many readings of one thing. It needs at least one before it is asked.
class Readings {
public:
    void Add(double value) { mValues.push_back(value); }
    int Count() const { return static_cast<int>(mValues.size()); }
    /// The lowest reading that at least this share of them, in percent, do not exceed.
    double Percentile(int percent) const;
    double Least() const { return Percentile(0); }
    double Median() const { return Percentile(50); }
    double Most() const { return Percentile(100); }

private:
    std::vector<double> mValues;
};

} // namespace stillpoint::playtest
