// A stand-in for a body's shadow: a soft figure laid on the grass, away from the sun or from each floodlight. The mesh
// has a quad for each of four lights, numbered by its y.
#include "Include/Common.glsl"
#include "Include/Roof.glsl"

uniform sampler2D _MainTex;
uniform float _ConstantPower;

VARYING vec3 figure;  // uv, darkness

#ifdef VERTEX
void main() {
    int index = int(meshPosition.y);
    vec3 feet = vec3(ObjectOrigin().x, 0.0, ObjectOrigin().z);
#if LAMPS > 0
    vec3 toLight = lampPositions[index].xyz - feet;
    float darkness = index < LAMPS ? 0.5 * Saturate(52.0 / length(toLight)) : 0.0;
#else
    vec3 toLight = toSun.xyz;
    float darkness = index == 0 ? mix(0.22, 0.5, Saturate(0.5 + 0.7 * RoofClearance(feet))) : 0.0;
#endif
    darkness *= _ConstantPower;
    vec2 away = -normalize(toLight.xz + 1e-4);
    float reach = clamp(1.95 * length(toLight.xz) / toLight.y, 0.9, LAMPS > 0 ? 2.6 : 3.8);
    vec2 offset = away * reach * (0.9 - meshUv.y) + vec2(away.y, -away.x) * (meshUv.x - 0.5) * 1.15;
    figure = vec3(meshUv, darkness);
    gl_Position = ToClip(darkness > 0.0 ? feet + vec3(offset.x, 0.0, offset.y) : feet);
}
#else
void main() { fragColor = vec4(0.0, 0.02, 0.04, texture(_MainTex, figure.xy).a * figure.z); }
#endif
