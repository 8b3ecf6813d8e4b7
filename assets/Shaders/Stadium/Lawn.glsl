// Mown grass.
#include "Include/Ground.glsl"

uniform vec4 _LightGrass;
uniform vec4 _DarkGrass;
uniform vec4 _Mowing;               // The width of a stripe along and across the pitch (m).
uniform float _SHADER_LAYER_COUNT;  // 2 at the lowest quality, 4 more with each level: how deep the grass looks.

VARYING vec3 view;  // xy: where a step down into the grass leads the eye; z: fog

#ifdef VERTEX
void main() {
    vec3 position = ObjectToWorld(meshPosition);
    vec3 ray = position - cameraPosition.xyz;
    view = vec3(ray.xz / max(-ray.y, 2.0), FogAmount(position));
    PlaceOnGround(position);
}
#else
const vec2 kTiles = vec2(1.0 / 4.5, 1.0 / 7.0);

/// From -1 to 1 and back, changing at each multiple of `width` over the distance `blur`.
float Stripe(float along, float width, float blur) {
    float wave = abs(fract(along / (2.0 * width) + 0.25) - 0.5) - 0.25;
    return clamp(wave * 4.0 * width / blur, -1.0, 1.0);
}

/// How the tufts change the grass's colour: finer layers lie deeper, and slide against each other as the eye moves.
vec3 Tufts() {
    vec3 top = texture(_Grass, ground * kTiles).rgb - 0.5;
    float relief = top.r + top.g * min(_SHADER_LAYER_COUNT / 12.0, 0.5);
#if QUALITY >= 2
    for (float layer = 8.0; layer < _SHADER_LAYER_COUNT; layer += 4.0) {
        vec2 uv = (ground + view.xy * 0.003 * layer) * kTiles * (1.0 + 0.11 * layer);
        relief += 0.5 * (texture(_Grass, uv).g - 0.5);
    }
#endif
    return 1.0 + 0.36 * relief + top.b * vec3(0.16, 0.03, -0.05);
}

void main() {
    vec2 blur = 0.1 + 1.5 * fwidth(ground);
    float mown = 0.5 + 0.4 * Stripe(ground.x, _Mowing.x, blur.x) + 0.1 * Stripe(ground.y, _Mowing.y, blur.y);
    vec4 dirt = Dirt();
    vec3 surface = (mix(_DarkGrass.rgb, _LightGrass.rgb, mown) * (1.0 - dirt.a) + dirt.rgb) * Tufts();
    fragColor = vec4(ApplyFog(surface * GroundLight(), view.z), 1.0);
}
#endif
