// Concrete and steel, coloured and shaded at the vertices.
#include "Include/Stands.glsl"

uniform float _Glow;  // 1 for lamps and windows, which need no light.

VARYING vec3 color;

#ifdef VERTEX
void main() {
    Vertex vertex = WorldVertex();
    vec3 lit = ApplyFog(vertex.color.rgb * StandLight(vertex.position, vertex.normal), FogAmount(vertex.position));
    color = mix(lit, vertex.color.rgb * (LAMPS > 0 ? 1.25 : 0.75), _Glow);
    gl_Position = ToClip(vertex.position);
}
#else
void main() { fragColor = vec4(color, 1.0); }
#endif
