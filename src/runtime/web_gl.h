// The browser's WebGL, asked before the window backend picks a renderer (web build only).
#pragma once

namespace rt {

// True when the page has no WebGL, or only one drawn by the processor (SwiftShader, llvmpipe):
// SDL's own renderer then draws the small frames for less, as on a desktop without a graphics
// card.
bool web_gl_is_software();

}  // namespace rt
