// The ball. It must never get lost: it stays bright in any light, and grows a little when it is only a few pixels wide.
#include "Include/Common.glsl"
#include "Include/Lighting.glsl"

uniform sampler2D _MainTex;

VARYING vec3 position;
VARYING vec3 normal;
VARYING vec2 uv;

#ifdef VERTEX
const float kWantedRadius = 6.5;  // Pixels.

void main() {
    Vertex vertex = WorldVertex();
    vec3 centre = ObjectOrigin();
    float radius = distance(vertex.position, centre);
    float growth = clamp(kWantedRadius * distance(centre, cameraPosition.xyz) * pixelSize.x / radius, 1.0, 1.4);
    normal = vertex.normal;
    position = centre + normal * radius * growth + vec3(0.0, radius * (growth - 1.0), 0.0);
    uv = meshUv;
    gl_Position = ToClip(position);
}
#else
void main() {
    vec3 unitNormal = normalize(normal);
    vec3 light = 0.3 + 0.12 * unitNormal.y + 0.75 * DiffuseLight(position + unitNormal * 0.1, unitNormal);
    vec3 color = texture(_MainTex, uv, -1.0).rgb * min(light, 1.08) + 0.2 * SunGlint(position, unitNormal, 30.0);
    fragColor = vec4(color, 1.0);
}
#endif
