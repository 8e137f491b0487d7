/*
 * Keeps up to `jobs` forked children running, each computing one item and sending its text back
 * through a pipe. Control alternates between filling free slots and waiting for a child to end, so
 * `done` runs in order of ending while the returned vector stays in item order.
 */
#include "fork_pool.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace autoplay {

namespace {

struct Worker {
  pid_t pid = -1;
  int readEnd = -1;
  int item = 0;
};

// The child writes its text into a pipe and exits; the parent reads the pipe only once the
// child has ended, so a text must stay far below the pipe's buffer (64 KiB on Linux).
Worker startWorker(int item, const std::function<std::string(int)>& work) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  // Text still buffered here would be copied into the child and could be printed twice.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const std::string text = work(item);
    const ssize_t written = write(fds[1], text.data(), text.size());
    // Leaves without the exit handlers and stream flushes inherited from the parent; a short write
    // counts as failure.
    _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
  }
  // The parent's write end must go, or readAll would never see the end of the pipe.
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return {};
  }
  return {pid, fds[0], item};
}

std::string readAll(int fd) {
  std::string out;
  char buffer[512];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) out.append(buffer, n);
  close(fd);
  return out;
}

}  // namespace

std::vector<std::string> runForked(int count, int jobs, const std::function<std::string(int)>& work,
                                   const std::function<void(int, const std::string&)>& done) {
  // hardware_concurrency may return 0 when the number is unknown.
  if (jobs <= 0) jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  std::vector<std::string> out(static_cast<std::size_t>(std::max(count, 0)));
  std::map<pid_t, Worker> running;
  int next = 0;
  while (next < count || !running.empty()) {
    while (next < count && static_cast<int>(running.size()) < jobs) {
      Worker w = startWorker(next++, work);
      if (w.pid < 0) break;
      running[w.pid] = w;
    }
    if (running.empty()) break;
    int status = 0;
    const pid_t pid = waitpid(-1, &status, 0);
    auto it = running.find(pid);
    // waitpid(-1) also reaps children that were not started here.
    if (it == running.end()) continue;
    std::string text = readAll(it->second.readEnd);
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ok) text.clear();
    if (done) done(it->second.item, text);
    out[static_cast<std::size_t>(it->second.item)] = std::move(text);
    running.erase(it);
  }
  return out;
}

}  // namespace autoplay
