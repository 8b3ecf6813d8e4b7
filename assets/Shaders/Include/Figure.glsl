// How a footballer is lit, for the fragment stage. Needs Common.glsl and Lighting.glsl.

/// Figures are small and seen from the side, where little of the light from above falls, so they get a fill light from
/// the camera and a bright edge that lifts them off the grass. `gloss` is the strength of the sun's glint.
vec3 ShadeFigure(vec3 color, vec3 position, vec3 normal, float gloss) {
    float facing = Saturate(dot(normal, normalize(cameraPosition.xyz - position)));
    float edge = (1.0 - facing) * (1.0 - facing);
    vec3 light = DiffuseLight(position, normal);
    // The fill fades out as the other light grows, so that white cloth keeps its folds.
    light += (0.2 + 0.38 * facing) * max(1.1 - light, 0.0);
    light /= max(1.0, 0.3 + 0.7 * light.g);
    return color * light + edge * (0.07 + 0.07 * normal.y) * light + gloss * SunGlint(position, normal, 18.0);
}
