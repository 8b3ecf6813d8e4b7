// The light on the stands, for the vertex stage.
#include "Include/Common.glsl"
#include "Include/Lighting.glsl"

vec3 StandLight(vec3 position, vec3 normal) {
    // The vertices are far apart, so the roof's shadow gets a wide edge here.
    float sun = Saturate(dot(normal, toSun.xyz) * 0.7 + 0.3) * SunPastRoof(0.25 * RoofClearance(position));
    vec3 light = AmbientLight(normal) * 1.25 + sunColor.rgb * sun * 0.7;
#if LAMPS > 0
    // The floodlights are aimed at the grass, and only spill onto the first rows.
    light *= mix(1.0, 0.5, Saturate(position.y / 12.0));
#endif
    return light;
}
