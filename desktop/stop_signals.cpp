#include "stop_signals.h"

#include <csignal>
#include <cstdlib>
#include <iterator>
#include <signal.h>

namespace desktop {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler can only leave a mark where the loop looks for it.
volatile std::sig_atomic_t stopMark = 0;
struct sigaction previous[std::size(kStopSignals)];

extern "C" void onStopSignal(int number) {
  if (stopMark != 0) {
    // The second one: the default action (the end of the process) once this handler returns.
    std::signal(number, SIG_DFL);
    std::raise(number);
    return;
  }
  stopMark = 1;
}

}  // namespace

StopSignals::StopSignals() {
  stopMark = 0;
  // SDL would turn SIGINT and SIGTERM into a window's quit event of its own; these three are
  // handled here, the same way in every mode.
  ::setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  for (const int number : kStopSignals) sigaddset(&action.sa_mask, number);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
    ::sigaction(kStopSignals[i], &action, &previous[i]);
  }
}

StopSignals::~StopSignals() {
  for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
    ::sigaction(kStopSignals[i], &previous[i], nullptr);
  }
}

bool StopSignals::requested() { return stopMark != 0; }

}  // namespace desktop
