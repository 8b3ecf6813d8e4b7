// A strip in a kit's colours: the shirt's over the shorts'.
#include "Include/Overlay.glsl"

#ifdef FRAGMENT
uniform vec4 _FirstColor;
uniform vec4 _SecondColor;

void main() { fragColor = (uv.y < 0.66 ? _FirstColor : _SecondColor) * color; }
#endif
