// Cases a test can only make in a process of its own: a child with its standard error in a file,
// and a folder of the child's own mount namespace over which a small file system is mounted (a
// disk that fills up, a folder hidden from a program run there).
#pragma once
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lira::test {

// What a child returns when this machine does not let it set its case up.
inline constexpr int kNoSePuede = 77;

// Runs `cuerpo` in a child process with its standard error in the file `err`: its exit status,
// or -1 when it did not exit (a signal killed it).
inline int en_un_hijo(const std::string& err, const std::function<int()>& cuerpo) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 2);
    ::_exit(cuerpo());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// In a child only: a small file system (tmpfs with `opciones`, e.g. "size=64k") over `carpeta`,
// seen by this process alone. False when this machine does not allow it.
inline bool montar_aparte(const std::string& carpeta, const char* opciones) {
  if (::unshare(CLONE_NEWNS) != 0) {
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
  }
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  std::error_code ec;
  std::filesystem::create_directories(carpeta, ec);
  return ::mount("tmpfs", carpeta.c_str(), "tmpfs", 0, opciones) == 0;
}

}  // namespace lira::test
