// A soft round shadow on the grass, under a boot or the ball.
#include "Include/Common.glsl"

uniform float _Darkness;  // Whatever the height of the thing above it.
uniform float _Power;     // Added to that as the thing comes down.

VARYING vec3 spot;  // From the middle (-1 to 1), darkness.

#ifdef VERTEX
void main() {
    vec3 position = ObjectToWorld(meshPosition);
    spot = vec3(meshUv * 2.0 - 1.0, (_Darkness + 0.6 * _Power) * objectTint.a);
    gl_Position = ToClip(vec3(position.x, 0.0, position.z));
}
#else
void main() { fragColor = vec4(0.0, 0.02, 0.03, spot.z * (1.0 - smoothstep(0.25, 1.0, length(spot.xy)))); }
#endif
