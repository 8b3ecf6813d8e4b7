// The shadow of the stadium's roof, worked out rather than drawn, so that every quality level has it.
// Needs Common.glsl.

uniform vec4 _RoofOpening;  // The middle (x, z) and half the size of the gap in the roof; no roof when unset.
uniform vec4 _RoofShape;    // Height, corner radius, how much sun it keeps out.

/// How far inside the gap the way from this point to the sun passes (m); negative in the roof's shadow.
float RoofClearance(vec3 position) {
    vec2 crossing = position.xz + toSun.xz * (max(_RoofShape.x - position.y, 0.0) / max(toSun.y, 0.05));
    vec2 beyond = abs(crossing - _RoofOpening.xy) - _RoofOpening.zw + _RoofShape.y;
    return _RoofShape.y - length(max(beyond, 0.0));
}

float SunPastRoof(float clearance) { return 1.0 - _RoofShape.z * Saturate(0.5 - 0.7 * clearance); }
