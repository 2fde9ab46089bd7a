#include "runtime/gl_probe.h"

#ifdef __EMSCRIPTEN__
#include "runtime/web_gl.h"
#endif

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <string>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <sys/wait.h>
#include <unistd.h>
#define LIRA_PROBE_IN_CHILD 1
#endif

namespace rt {

namespace {

// With the video started: a hidden OpenGL window, and the name of the renderer behind it.
bool ask_here() {
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!probe) return true;
  bool software = true;
  if (SDL_GLContext gl = SDL_GL_CreateContext(probe)) {
    using GetString = const unsigned char* (*)(unsigned);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get_string ? get_string(0x1F01) : nullptr;  // GL_RENDERER
    const std::string n = name ? reinterpret_cast<const char*>(name) : "";
    software = n.empty() || n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
               n.find("Software") != std::string::npos;
    SDL_GL_DeleteContext(gl);
  }
  SDL_DestroyWindow(probe);
  return software;
}

}  // namespace

bool opengl_is_software() {
#ifdef __EMSCRIPTEN__
  return web_gl_is_software();  // (the page has one canvas: no probe window)
#endif
#ifdef LIRA_PROBE_IN_CHILD
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // Its own connection to the display, left as it is: the process ends at once.
    const int answer = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && !ask_here() ? 0 : 1;
    _exit(answer);
  }
  if (child > 0) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
      if (errno != EINTR) return true;
    }
    return !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
#endif
  // No child to ask: here, with the video started for it and stopped after.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return true;
  const bool software = ask_here();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return software;
}

}  // namespace rt
