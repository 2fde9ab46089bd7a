// Measures in a child process, so that nothing the benchmark program itself holds (or SDL's
// state of an earlier run) counts: the child runs `body`, which writes its figures, and the
// parent reads them back.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace bench {

using Figures = std::map<std::string, double>;

// False when the child failed (`why` then says so).
inline bool in_child(const std::function<Figures()>& body, Figures& out, std::string& why) {
  std::fflush(nullptr);
  int fd[2];
  if (pipe(fd) != 0) {
    why = "no pipe";
    return false;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(fd[0]);
    std::string text;
    try {
      for (const auto& [k, v] : body()) text += k + " " + std::to_string(v) + "\n";
    } catch (const std::exception& e) {
      text = std::string("error ") + e.what() + "\n";
    }
    if (write(fd[1], text.data(), text.size()) < 0) _exit(2);
    _exit(0);
  }
  close(fd[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(fd[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  close(fd[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    why = "the child process failed";
    return false;
  }
  std::istringstream in(text);
  std::string key;
  double value;
  while (in >> key) {
    if (key == "error") {
      std::getline(in, why);
      return false;
    }
    in >> value;
    out[key] = value;
  }
  return true;
}

// Resident memory now and at its peak, in MB (from /proc/self/status).
inline void memory_now(double& rss_mb, double& peak_mb) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream l(line);
    std::string key;
    double kb = 0;
    l >> key >> kb;
    if (key == "VmRSS:") rss_mb = kb / 1024;
    if (key == "VmHWM:") peak_mb = kb / 1024;
  }
}

}  // namespace bench
