// Whether the only OpenGL of this display draws on the processor (Mesa's llvmpipe or softpipe,
// as under Xvfb or on a machine without a graphics card).
#pragma once

namespace rt {

// Asked in a child process where there is one: the driver libraries the question loads (Mesa's
// and LLVM's, some 50 MB) stay in the child, so a game that then draws without OpenGL does not
// carry them. Call it before SDL's video starts in this process. True when the answer is
// unknown.
bool opengl_is_software();

}  // namespace rt
