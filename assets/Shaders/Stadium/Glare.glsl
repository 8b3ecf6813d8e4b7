// The halo around a bank of floodlights, when they are on.
#include "Include/Common.glsl"

VARYING vec2 offset;

#ifdef VERTEX
void main() {
    offset = meshUv * 2.0 - 1.0;
    gl_Position = ToClip(ObjectToWorld(LAMPS > 0 ? meshPosition : vec3(0.0)));
}
#else
void main() {
    float halo = Saturate(1.0 - length(offset));
    fragColor = vec4(0.75, 0.85, 1.0, halo * halo * (0.5 + halo));
}
#endif
