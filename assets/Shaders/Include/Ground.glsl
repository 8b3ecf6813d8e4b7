// What the lawn and its lines share. They fill most of the picture, so all that changes slowly over the ground is
// worked out at its vertices.
#include "Include/Common.glsl"
#include "Include/Lighting.glsl"

uniform sampler2D _Dirt;   // Wear and marks over the whole lawn, multiplied by their opacity.
uniform sampler2D _Grass;  // Tiling tufts.
uniform vec4 _Lawn;        // Its corner (x, z) and its size (m).

#if defined(SHADOWS) && QUALITY >= 3
#define LAMPS_BY_PIXEL
#endif

const vec3 kUp = vec3(0.0, 1.0, 0.0);

VARYING vec2 ground;
VARYING vec4 steadyLight;  // w: the roof's clearance

#ifdef VERTEX
void PlaceOnGround(vec3 position) {
    ground = position.xz;
    steadyLight = vec4(AmbientLight(kUp), RoofClearance(position));
#ifndef LAMPS_BY_PIXEL
    steadyLight.rgb += LampLight(position, kUp);
#endif
    gl_Position = ToClip(position);
    // A little darker toward the picture's corners, as through a lens: it leads the eye to the play.
    vec2 fromMiddle = gl_Position.xy / max(gl_Position.w, 1.0);
    steadyLight.rgb *= 1.04 - 0.12 * min(dot(fromMiddle, fromMiddle), 2.0);
}
#else
vec3 GroundLight() {
    vec3 position = vec3(ground.x, 0.0, ground.y);
    float sun = min(SunPastRoof(steadyLight.w), Unshadowed(0, toSun.w, position, kUp));
    // Upright blades catch a low sun better than a flat floor would. At night the main light is only for the players.
    float caught = LAMPS > 0 ? 0.1 : 0.45 + 0.55 * toSun.y;
    vec3 light = steadyLight.rgb + sunColor.rgb * (sun * caught);
#ifdef LAMPS_BY_PIXEL
    light += LampLight(position, kUp);
#endif
    return light;
}

vec4 Dirt() {
    vec2 uv = (ground - _Lawn.xy) / _Lawn.zw;
    return texture(_Dirt, vec2(uv.x, 1.0 - uv.y));
}
#endif
