#pragma once

#include "playtest/Options.h"

/// The commands, one source file each and listed in main.cpp. Each returns the program's exit code.
namespace stillpoint::playtest {

int Levels(const Options& options);
int Campaign(const Options& options);
int Tables(const Options& options);
int Shots(const Options& options);
int Bench(const Options& options);
int Monkey(const Options& options);

} // namespace stillpoint::playtest
