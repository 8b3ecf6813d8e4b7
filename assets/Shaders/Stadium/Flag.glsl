// A chequered corner flag in the wind; uv.x runs from the pole to the free edge.
#include "Include/Common.glsl"
#include "Include/Lighting.glsl"

uniform vec4 _FirstColor;
uniform vec4 _SecondColor;

VARYING vec2 uv;
VARYING vec3 light;

#ifdef VERTEX
void main() {
    vec3 position = ObjectToWorld(meshPosition);
    float phase = 6.0 * meshUv.x + 1.5 * meshUv.y - 5.0 * Now() + ObjectOrigin().x + ObjectOrigin().z;
    position += meshUv.x * vec3(0.0, 0.025 * sin(phase) - 0.06, 0.08 * sin(phase));
    uv = meshUv;
    light = DiffuseLight(position, normalize(vec3(0.6 * cos(phase), 0.7, -0.7)));
    gl_Position = ToClip(position);
}
#else
void main() { fragColor = vec4(((uv.x < 0.5) == (uv.y < 0.5) ? _FirstColor : _SecondColor).rgb * light, 1.0); }
#endif
