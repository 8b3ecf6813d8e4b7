// Where a cross will come down: a target on the grass, with a ring that keeps closing in on it.
#include "Include/Common.glsl"

uniform vec4 _Color;

VARYING vec2 offset;

#ifdef VERTEX
void main() {
    offset = meshUv * 2.0 - 1.0;
    gl_Position = ToClip(ObjectToWorld(meshPosition));
}
#else
float Band(float fromMiddle, float halfWidth) {
    return Saturate((halfWidth - abs(fromMiddle)) / fwidth(fromMiddle) + 0.5);
}

void main() {
    float radius = length(offset);
    float closing = fract(Now());
    float cross = max(Band(offset.x + offset.y, 0.07), Band(offset.x - offset.y, 0.07)) * Band(radius, 0.32);
    float target = max(max(Band(radius - 0.52, 0.06), cross), 0.18 * Band(radius, 0.52));
    fragColor = vec4(_Color.rgb, _Color.a * max(target, 0.7 * closing * Band(radius - 0.92 + 0.4 * closing, 0.035)));
}
#endif
