// Hair and beards. A vertex's red says how fully the hair hides the skin, its green how much light reaches it.
#include "Include/Common.glsl"
#include "Include/Lighting.glsl"
#include "Include/Figure.glsl"

VARYING vec2 uv;
VARYING float cover;

#ifdef VERTEX

void main() {
    Vertex vertex = WorldVertex();
    uv = meshUv;
    cover = meshColor.r;
    PlaceFigure(vertex.position, vertex.normal, mix(1.0, meshColor.g, cover), 0.1 * cover);
}

#else

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _SkinColor;

const float kPlainStrand = 0.72;

void main() {
    vec3 hair = _Color.rgb * texture(_MainTex, uv).r / kPlainStrand;
    fragColor = ShadeFigure(mix(_SkinColor.rgb, hair, cover));
}

#endif
