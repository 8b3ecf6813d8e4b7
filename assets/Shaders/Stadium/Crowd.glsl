// Rows of cut-out spectators who fidget, and jump when the net bulges.
#include "Include/Stands.glsl"

uniform sampler2D _MainTex;
uniform float _NetsFactor;

VARYING vec3 seat;   // xy: the picture's uv; z: a number of the row's own
VARYING vec4 light;  // w: fog

#ifdef VERTEX
void main() {
    Vertex vertex = WorldVertex();
    seat = vec3(meshUv, dot(vertex.position.xz, vec2(0.011, 0.017)));
    light = vec4(vertex.color.rgb * StandLight(vertex.position, vertex.normal), FogAmount(vertex.position));
    gl_Position = ToClip(vertex.position);
}
#else
const float kSeats = 64.0;

void main() {
    float temper = fract(floor(seat.x * kSeats) * 0.618);
    float beat = fract(Now() * (0.5 + 0.7 * temper) + temper * 7.0 + seat.z);
    float excitement = Saturate(_NetsFactor * 6.0);
    float lift = 4.0 * beat * (1.0 - beat) * (0.007 * temper * temper + 0.024 * excitement);
    // The lift is kept from the choice of mipmap, and from reaching the row below in the picture.
    vec2 uv = vec2(seat.x, min(seat.y + lift, (floor(seat.y * 4.0) + 0.95) * 0.25));
    vec4 spectator = textureGrad(_MainTex, uv, dFdx(seat.xy), dFdy(seat.xy));
    if (spectator.a < 0.45) discard;
    fragColor = vec4(ApplyFog(spectator.rgb * light.rgb, light.w), 1.0);
#if LAMPS > 0
    // In the dark, now and then, somebody takes a photograph.
    vec2 fromLens = (fract(seat.xy * vec2(kSeats, 4.0)) - vec2(0.5, 0.58)) * vec2(1.0, 4.0);
    float moment = fract(Now() * 0.02 + temper * 37.0 + floor(light.g * 40.0) * 0.377 + seat.z);
    if (moment < 0.003 + 0.012 * excitement) fragColor.rgb += Saturate(1.6 - 4.0 * length(fromLens));
#endif
}
#endif
