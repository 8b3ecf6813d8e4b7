// Hair and beards. A vertex's red says how fully the hair hides the skin, its green how much light reaches it.
#include "Include/Common.glsl"
#include "Include/Lighting.glsl"

VARYING vec3 position;
VARYING vec3 normal;
VARYING vec2 uv;
VARYING vec3 finish;  // cover, openness, fog

#ifdef VERTEX

void main() {
    Vertex vertex = WorldVertex();
    position = vertex.position;
    normal = vertex.normal;
    uv = meshUv;
    finish = vec3(meshColor.rg, FogAmount(position));
    gl_Position = ToClip(position);
}

#else

#include "Include/Figure.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _SkinColor;

void main() {
    float strands = texture(_MainTex, uv).r * 1.4;
    vec3 color = mix(_SkinColor.rgb, _Color.rgb * strands * finish.y, finish.x);
    float gloss = 0.1 * finish.x * strands * strands;
    fragColor = vec4(ApplyFog(ShadeFigure(color, position, normalize(normal), gloss), finish.z), 1.0);
}

#endif
