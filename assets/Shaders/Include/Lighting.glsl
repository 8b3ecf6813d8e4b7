// The scene's light, for either stage. Needs Common.glsl.
#include "Include/Roof.glsl"

#ifdef SHADOWS
uniform highp sampler2DArrayShadow shadowMaps;

/// From 1 in the open to 0 behind something, as seen by the light that owns that map.
float ShadowMapVisibility(int map, vec3 position) {
    vec4 projected = shadowMatrices[map] * vec4(position, 1.0);
    vec3 point = projected.xyz / projected.w;
    if (projected.w <= 0.0 || any(greaterThan(abs(point - 0.5), vec3(0.5)))) return 1.0;
    vec4 centre = vec4(point.xy, float(map), point.z);
    vec4 spread = vec4(0.6 * sunColor.w, -0.6 * sunColor.w, 0.0, 0.0);
#if QUALITY >= 3
    return 0.25 * (texture(shadowMaps, centre + spread.xxzz) + texture(shadowMaps, centre + spread.xyzz) +
                   texture(shadowMaps, centre + spread.yxzz) + texture(shadowMaps, centre + spread.yyzz));
#else
    return texture(shadowMaps, centre);
#endif
}
#endif

/// How much of a light gets past the shadows of things that move.
float Unshadowed(int map, float strength, vec3 position, vec3 normal) {
#if defined(SHADOWS) && defined(FRAGMENT)
    // Stepping off the surface keeps it from shadowing itself.
    if (strength > 0.0) return mix(1.0, ShadowMapVisibility(map, position + normal * 0.05), strength);
#endif
    return 1.0;
}

/// The sky lights what faces up more than the ground lights what faces down.
vec3 AmbientLight(vec3 normal) { return ambientColor.rgb * (0.82 + 0.18 * normal.y); }

vec3 SunLight(vec3 position, vec3 normal) {
    // Wrapped a little around the edge, which keeps small figures from going half black.
    float facing = Saturate((dot(normal, toSun.xyz) + 0.2) / 1.2);
    return sunColor.rgb * facing * SunPastRoof(RoofClearance(position)) * Unshadowed(0, toSun.w, position, normal);
}

vec3 LampLight(vec3 position, vec3 normal) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLamp = lampPositions[i].xyz - position;
        float squared = dot(toLamp, toLamp);
        toLamp *= inversesqrt(squared);
        float reach = Saturate(1.0 - squared * lampPositions[i].w);
        float edge = lampDirections[i].w;
        float cone = Saturate(2.0 * (-dot(toLamp, lampDirections[i].xyz) - edge) / (1.0 - edge));
        light += lampColors[i].rgb * (reach * cone * Saturate(dot(normal, toLamp)) *
                                      Unshadowed(i + 1, lampColors[i].w, position, normal));
    }
    return light;
}

/// Everything that falls on a matt surface: multiply its colour by this. `normal` has unit length.
vec3 DiffuseLight(vec3 position, vec3 normal) {
    return AmbientLight(normal) + SunLight(position, normal) + LampLight(position, normal);
}

/// The sun's glint, to add on top; higher `sharpness` makes it smaller.
vec3 SunGlint(vec3 position, vec3 normal, float sharpness) {
    vec3 halfway = normalize(normalize(cameraPosition.xyz - position) + toSun.xyz);
    return sunColor.rgb * pow(Saturate(dot(normal, halfway)), sharpness);
}
