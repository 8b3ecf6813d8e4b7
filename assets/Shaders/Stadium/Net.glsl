// A goal's net: a mesh of cords (uv in metres) that gives way where the ball has struck. The vertex colour's alpha
// says how slack it is there.
#include "Include/Common.glsl"
#include "Include/Lighting.glsl"

uniform vec4 _BallPosition;
uniform float _NetsFactor;
uniform float _MeshSize;  // From cord to cord (m).

VARYING vec2 cells;
VARYING vec3 light;

#ifdef VERTEX
void main() {
    Vertex vertex = WorldVertex();
    float away = distance(vertex.position, _BallPosition.xyz);
    float bulge = 1.1 * exp(-0.45 * away * away) + 0.1 * sin(4.0 * away - 11.0 * Now()) * exp(-0.3 * away);
    float breeze = 0.02 * sin(1.3 * Now() + vertex.position.z);
    vec3 position = vertex.position + vertex.normal * vertex.color.a * (bulge * _NetsFactor + breeze);
    cells = meshUv / _MeshSize;
    light = min(DiffuseLight(position, vec3(0.0, 1.0, 0.0)) * 1.05, 1.0);
    gl_Position = ToClip(position);
}
#else
const float kCord = 0.11;  // As a share of a cell.

void main() {
    vec2 pixel = max(fwidth(cells), 1e-4);
    vec2 halfWidth = max(0.5 * pixel, 0.5 * kCord);
    vec2 cords = clamp((halfWidth - abs(fract(cells + 0.5) - 0.5)) / pixel + 0.5, 0.0, 1.0) * (0.5 * kCord / halfWidth);
    // Where cells are too small to draw they become an even veil.
    cords = mix(cords, vec2(kCord), smoothstep(0.3, 0.6, pixel));
    fragColor = vec4(light, Saturate(1.1 * (cords.x + cords.y)));
}
#endif
