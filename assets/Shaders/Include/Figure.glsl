// What the shaders of a footballer share: placing and lighting him. Needs Common.glsl and Lighting.glsl.
//
// His triangles are hardly larger than a pixel, so he is lit at the vertices unless he has shadows to receive.

/// A colour becomes `color * gain + offset`.
struct Shading {
    vec3 gain;
    vec3 offset;
};

/// Figures are small and seen from the side, where little of the light from above falls, so they get a fill light from
/// the camera and a bright edge that lifts them off the grass. `gloss` is the strength of the sun's glint.
Shading ShadingAt(vec3 position, vec3 normal, float openness, float gloss) {
    float facing = Saturate(dot(normal, normalize(cameraPosition.xyz - position)));
    float edge = (1.0 - facing) * (1.0 - facing);
    vec3 light = DiffuseLight(position, normal);
    // The fill fades out as the other light grows, so that white cloth keeps its folds.
    light += (0.2 + 0.38 * facing) * max(1.1 - light, 0.0);
    light /= max(1.0, 0.3 + 0.7 * light.g);

    vec3 sheen = edge * (0.07 + 0.07 * normal.y) * light + gloss * SunGlint(position, normal, 18.0);
    float fog = FogAmount(position);
    return Shading(light * openness * (1.0 - fog), ApplyFog(sheen, fog));
}

#ifdef SHADOWS
VARYING vec4 positionAndOpenness;
VARYING vec4 normalAndGloss;
#else
VARYING vec3 lightGain;
VARYING vec3 lightOffset;
#endif

#ifdef VERTEX

void PlaceFigure(vec3 position, vec3 normal, float openness, float gloss) {
    gl_Position = ToClip(position);
#ifdef SHADOWS
    positionAndOpenness = vec4(position, openness);
    normalAndGloss = vec4(normal, gloss);
#else
    Shading shading = ShadingAt(position, normal, openness, gloss);
    lightGain = shading.gain;
    lightOffset = shading.offset;
#endif
}

#else

vec4 ShadeFigure(vec3 color) {
#ifdef SHADOWS
    Shading shading =
        ShadingAt(positionAndOpenness.xyz, normalize(normalAndGloss.xyz), positionAndOpenness.w, normalAndGloss.w);
#else
    Shading shading = Shading(lightGain, lightOffset);
#endif
    return vec4(color * shading.gain + shading.offset, 1.0);
}

#endif
