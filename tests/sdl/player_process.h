#pragma once
// The real player as a child process: started with a command line, watched for its first save,
// signalled, waited for, its stderr read.

#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace player_test {

/// Reads the pending events of `watch` (an inotify watch of IN_MOVED_TO on a data folder); how
/// many of them were a store renamed into place.
inline int readSaves(int watch) {
  alignas(inotify_event) char buffer[4096];
  const ssize_t got = ::read(watch, buffer, sizeof buffer);
  int saves = 0;
  for (ssize_t at = 0; at < got;) {
    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
    if (event->len > 0 && std::string(event->name) == "settings.dat") ++saves;
    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
  }
  return saves;
}

/// One run of the player; stdout is dropped, stderr kept.
class PlayerProcess {
 public:
  /// Starts the player with `args` and, on top of this process's environment, `environment`
  /// ("NAME=value" each); when `savedIn` names a folder, the start returns only once the player
  /// has saved its store there (it has launched and holds the folder).
  explicit PlayerProcess(const std::vector<std::string>& args,
                         const std::filesystem::path& savedIn = {},
                         const std::vector<std::string>& environment = {}) {
    const int watch = ::inotify_init1(IN_CLOEXEC);
    if (!savedIn.empty()) {
      EXPECT_GE(::inotify_add_watch(watch, savedIn.c_str(), IN_MOVED_TO), 0);
    }
    int err[2];
    EXPECT_EQ(::pipe2(err, O_CLOEXEC), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, 1);
      ::dup2(err[1], 2);
      for (const std::string& e : environment) ::putenv(const_cast<char*>(e.c_str()));
      std::vector<char*> argv{const_cast<char*>(QUILL_PLAYER)};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(QUILL_PLAYER, argv.data());
      ::_exit(127);
    }
    ::close(err[1]);
    stderr_ = err[0];
    if (!savedIn.empty()) waitForSave(watch);
    ::close(watch);
  }
  ~PlayerProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      wait();
    }
    if (stderr_ >= 0) ::close(stderr_);
  }
  PlayerProcess(const PlayerProcess&) = delete;
  PlayerProcess& operator=(const PlayerProcess&) = delete;

  void signal(int number) { EXPECT_EQ(::kill(pid_, number), 0); }

  /// Waits for the player to end; its wait status.
  int wait() {
    if (pid_ > 0) {
      EXPECT_EQ(::waitpid(pid_, &status_, 0), pid_);
      pid_ = -1;
    }
    return status_;
  }

  /// Everything the player wrote on stderr (read to the end: call once it has ended).
  std::string errors() {
    std::string text = errorsSoFar_;
    char buffer[4096];
    for (ssize_t got; (got = ::read(stderr_, buffer, sizeof buffer)) > 0;) {
      text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
  }

 private:
  // Returns once a settings.dat was renamed into the watched folder, or the player ended.
  void waitForSave(int watch) {
    while (true) {
      pollfd fds[2] = {{watch, POLLIN, 0}, {stderr_, POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) continue;
      if ((fds[0].revents & POLLIN) && readSaves(watch) > 0) return;
      // stderr closed: the player is gone before it saved anything.
      if (fds[1].revents & POLLHUP) {
        ADD_FAILURE() << "the player ended before it saved";
        return;
      }
      if (fds[1].revents & POLLIN) errorsSoFar_ += readSome();
    }
  }
  std::string readSome() {
    char buffer[4096];
    const ssize_t got = ::read(stderr_, buffer, sizeof buffer);
    return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
  }

  pid_t pid_ = -1;
  int stderr_ = -1;
  int status_ = 0;
  std::string errorsSoFar_;
};

}  // namespace player_test
