// A flat picture times a colour.
#include "Include/Overlay.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() { fragColor = texture(_MainTex, uv) * color; }
#endif
