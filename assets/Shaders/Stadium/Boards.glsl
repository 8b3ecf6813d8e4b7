// Advertising screens that roll on to the next brand now and then.
#include "Include/Common.glsl"

uniform sampler2D _MainTex;

VARYING vec2 uv;
VARYING vec2 shade;  // Brightness, fog.

#ifdef VERTEX
const float kBrands = 8.0;
const float kSecondsEach = 18.0;

void main() {
    Vertex vertex = WorldVertex();
    float turn = Now() / kSecondsEach;
    uv = meshUv + vec2(0.0, fract((floor(turn) + smoothstep(0.96, 1.0, fract(turn))) / kBrands));
    shade = vec2(vertex.color.r * 0.94, 0.5 * FogAmount(vertex.position));
    gl_Position = ToClip(vertex.position);
}
#else
void main() { fragColor = vec4(ApplyFog(texture(_MainTex, uv, -0.5).rgb * shade.x, shade.y), 1.0); }
#endif
