// Draws a mesh into a shadow map, where only its depth counts.
#include "Include/Common.glsl"

#ifdef VERTEX
void main() { gl_Position = ToClip(WorldVertex().position); }
#else
void main() {}
#endif
