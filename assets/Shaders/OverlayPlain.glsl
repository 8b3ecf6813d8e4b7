// A flat colour.
#include "Include/Overlay.glsl"

#ifdef FRAGMENT
void main() { fragColor = color; }
#endif
