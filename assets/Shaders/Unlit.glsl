// Picture times colour times vertex colour, whatever the light.
#include "Include/Common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;

VARYING vec4 color;
VARYING vec2 uv;

#ifdef VERTEX
void main() {
    Vertex vertex = WorldVertex();
    color = vertex.color * _Color;
    uv = meshUv;
    gl_Position = ToClip(vertex.position);
}
#else
void main() { fragColor = texture(_MainTex, uv) * color; }
#endif
