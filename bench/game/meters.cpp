/*
 * Measures time and memory through Linux: clocks for this process, the files under /proc for what
 * it holds, and the kernel's accounting of a child for a whole program run. Times come out in
 * milliseconds and memory in MiB.
 */
#include "game/meters.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <stdexcept>

namespace spruce::bench {
namespace {

constexpr double kKibibytes = 1024;

// Reads word by word up to the field, whose name must include its colon; "VmRSS: 204800 kB" gives
// 200. A field that is not found gives 0.
double Status(const std::string& field) {
  std::ifstream status("/proc/self/status");
  double amount = 0;
  for (std::string word; status >> word && word != field;) continue;
  status >> amount;
  return amount / kKibibytes;
}

double Milliseconds(timeval time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; }

}  // namespace

double Now(Clock clock) {
  timespec time;
  clock_gettime(clock == Clock::kWall ? CLOCK_MONOTONIC : CLOCK_PROCESS_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double Resident() { return Status("VmRSS:"); }

double TakePeak() {
  constexpr int kResetPeak = 5;
  // The peak has to be read before the reset wipes it.
  const double peak = Status("VmHWM:");
  std::ofstream("/proc/self/clear_refs") << kResetPeak;
  return peak;
}

// The usage is that of this one child, and a signal counts as failure just as a nonzero exit does.
Cost Run(const std::string& program, Clock clock) {
  char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
  const double start = Now(Clock::kWall);
  pid_t child;
  int status;
  rusage usage;
  if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ) != 0 ||
      wait4(child, &status, 0, &usage) != child || status != 0)
    throw std::runtime_error(program + " has failed");
  const double cpu = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
  return {clock == Clock::kWall ? Now(Clock::kWall) - start : cpu, usage.ru_maxrss / kKibibytes};
}

}  // namespace spruce::bench
