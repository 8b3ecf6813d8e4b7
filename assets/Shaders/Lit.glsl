// A matt surface: picture times colour times vertex colour, under the scene's light.
#include "Include/Common.glsl"
#include "Include/Lighting.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Gloss;
uniform float _LeastLight;  // For what must stand out even in the shade.

VARYING vec3 position;
VARYING vec3 normal;
VARYING vec4 color;
VARYING vec2 uv;
VARYING float fog;

#ifdef VERTEX
void main() {
    Vertex vertex = WorldVertex();
    position = vertex.position;
    normal = vertex.normal;
    color = vertex.color * _Color;
    uv = meshUv;
    fog = FogAmount(position);
    gl_Position = ToClip(position);
}
#else
void main() {
    vec4 surface = texture(_MainTex, uv) * color;
    vec3 unitNormal = normalize(normal);
    vec3 light = _LeastLight + (1.0 - _LeastLight) * DiffuseLight(position, unitNormal);
    vec3 lit = surface.rgb * light + _Gloss * SunGlint(position, unitNormal, 24.0);
    fragColor = vec4(ApplyFog(lit, fog), surface.a);
}
#endif
