/*
 * Opens a throwaway WebGL context and matches its renderer name against known software
 * rasterisers; having no context, or an exception on the way, also counts as software.
 */
#ifdef __EMSCRIPTEN__
#include "runtime/web_gl.h"

#include <emscripten.h>

namespace rt {

bool web_gl_is_software() {
  return EM_ASM_INT({
    try {
      const gl = document.createElement('canvas').getContext('webgl');
      if (!gl) return 1;
      const info = gl.getExtension('WEBGL_debug_renderer_info');
      const name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
      // Gives the context up at once, since browsers limit how many may be live.
      const lose = gl.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();
      return /SwiftShader|llvmpipe|softpipe|Software/i.test(name) ? 1 : 0;
    } catch (e) {
      return 1;
    }
  }) != 0;
}

}  // namespace rt
#endif
