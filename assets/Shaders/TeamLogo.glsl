// A flag or a crest, as large as fits an upright box without being stretched.
#include "Include/Overlay.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    vec2 boxPixels = 1.0 / max(fwidth(uv), 1e-5);
    vec2 stretch = boxPixels / vec2(textureSize(_MainTex, 0));
    vec2 fill = min(stretch.x, stretch.y) / stretch;
    vec2 inside = clamp((0.5 * fill - abs(uv - 0.5)) * boxPixels + 0.5, 0.0, 1.0);
    // The bias keeps small logos sharp.
    fragColor = texture(_MainTex, (uv - 0.5) / fill + 0.5, -0.5) * color;
    fragColor.a *= inside.x * inside.y;
}
#endif
