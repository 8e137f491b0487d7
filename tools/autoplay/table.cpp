#include "table.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "gameplay/JarLayout.h"

namespace autoplay {

char outcomeLetter(Outcome outcome) {
  switch (outcome) {
    case Outcome::kWon:
      return 'W';
    case Outcome::kNotEnough:
      return 'N';
    case Outcome::kOverfill:
      return 'O';
    case Outcome::kUnfinished:
      break;
  }
  return '?';
}

WinningRange winningRange(const JarSweep& sweep) {
  WinningRange best;
  const std::string& s = sweep.outcomes;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] != 'W') {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < s.size() && s[j] == 'W') ++j;
    if (best.first == 0 || static_cast<int>(j - i) > best.last - best.first + 1) {
      best.first = kFirstCount + static_cast<int>(i);
      best.last = kFirstCount + static_cast<int>(j) - 1;
    }
    i = j;
  }
  if (best.first == 0) return best;
  const std::size_t lo = static_cast<std::size_t>(best.first - kFirstCount);
  const std::size_t hi = static_cast<std::size_t>(best.last - kFirstCount);
  const bool belowNotEnough =
      std::all_of(s.begin(), s.begin() + static_cast<long>(lo), [](char c) { return c == 'N'; });
  const bool aboveOverfill =
      std::all_of(s.begin() + static_cast<long>(hi) + 1, s.end(), [](char c) { return c == 'O'; });
  best.sound = best.last - best.first >= 2 && belowNotEnough && aboveOverfill;
  return best;
}

JarSweep sweepJar(int jar, const JarRunOptions& options) {
  JarSweep sweep{jar, {}};
  for (int count = kFirstCount; count <= kLastCount; ++count) {
    sweep.outcomes += outcomeLetter(playJar(jar, count, options).outcome);
  }
  return sweep;
}

namespace {

std::vector<int> drawableJars() {
  std::vector<int> out;
  for (int jar = 1; jar <= jars::kLastJar; ++jar) {
    if (jars::hasRow(jar)) out.push_back(jar);
  }
  return out;
}

struct Worker {
  pid_t pid = -1;
  int readEnd = -1;
  int jar = 0;
};

// The director is one per process, so jars are swept side by side in child processes; each
// child writes its line of letters into a pipe (far below the pipe's buffer) and exits.
Worker startWorker(int jar, const JarRunOptions& options) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const std::string line = sweepJar(jar, options).outcomes;
    const ssize_t written = write(fds[1], line.data(), line.size());
    _exit(written == static_cast<ssize_t>(line.size()) ? 0 : 1);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return {};
  }
  return {pid, fds[0], jar};
}

std::string readAll(int fd) {
  std::string out;
  char buffer[512];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) out.append(buffer, n);
  close(fd);
  return out;
}

}  // namespace

std::vector<JarSweep> sweepAllJars(int jobs, const JarRunOptions& options) {
  if (jobs <= 0) jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const std::vector<int> pending = drawableJars();
  std::map<int, std::string> done;
  std::map<pid_t, Worker> running;
  std::size_t next = 0;
  while (next < pending.size() || !running.empty()) {
    while (next < pending.size() && static_cast<int>(running.size()) < jobs) {
      Worker w = startWorker(pending[next++], options);
      if (w.pid < 0) break;
      running[w.pid] = w;
    }
    if (running.empty()) break;
    int status = 0;
    const pid_t pid = waitpid(-1, &status, 0);
    auto it = running.find(pid);
    if (it == running.end()) continue;
    std::string line = readAll(it->second.readEnd);
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    done[it->second.jar] = ok ? line : std::string();
    std::fprintf(stderr, "jar %2d %s\n", it->second.jar, ok ? line.c_str() : "(worker failed)");
    running.erase(it);
  }
  std::vector<JarSweep> out;
  for (int jar : pending) out.push_back({jar, done[jar]});
  return out;
}

std::string tableMarkdown(const std::vector<JarSweep>& sweeps) {
  std::string md =
      "# Jars: which pours win\n\n"
      "Every jar a level can draw, played by the autoplayer (tools/autoplay) from a fresh\n"
      "install with every pour from 10 to 150 fish, swept to and fro along the jar's spawn line.\n"
      "Regenerate with `scripts/jars.sh` (it runs `quillmoor_autoplay --table`).\n\n"
      "One letter per pour count, starting at 10: **W** won, **N** not enough, **O** overfill,\n"
      "**?** undecided. A jar is sound when it has at least three winning counts in a row with\n"
      "only \"not enough\" below them and only \"overfill\" above.\n\n"
      "| Jar | Wins | Sound | Outcomes (10 to 150) |\n"
      "|---:|:---:|:---:|:---|\n";
  int sound = 0;
  for (const JarSweep& s : sweeps) {
    const WinningRange r = winningRange(s);
    char row[64];
    if (r.first == 0) {
      std::snprintf(row, sizeof row, "| %d | none | no | ", s.jar);
    } else {
      std::snprintf(row, sizeof row, "| %d | %d to %d | %s | ", s.jar, r.first, r.last,
                    r.sound ? "yes" : "no");
    }
    md += row;
    md += '`';
    md += s.outcomes;
    md += "` |\n";
    if (r.sound) ++sound;
  }
  char summary[64];
  std::snprintf(summary, sizeof summary, "\n%d of %zu jars are sound.\n", sound, sweeps.size());
  md += summary;
  return md;
}

bool printTable(int jobs, const JarRunOptions& options) {
  const std::vector<JarSweep> sweeps = sweepAllJars(jobs, options);
  std::fputs(tableMarkdown(sweeps).c_str(), stdout);
  return std::all_of(sweeps.begin(), sweeps.end(),
                     [](const JarSweep& s) { return !s.outcomes.empty(); });
}

}  // namespace autoplay
