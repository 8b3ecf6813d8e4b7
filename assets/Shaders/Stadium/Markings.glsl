// Chalk lines. The mesh is much wider than the line, whose edges are found here so that they are smooth at any
// distance: uv.x is the distance from the line's middle and uv.y is half its width (m).
#include "Include/Ground.glsl"

VARYING vec2 line;

#ifdef VERTEX
void main() {
    line = meshUv;
    PlaceOnGround(ObjectToWorld(meshPosition));
}
#else
void main() {
    float pixel = max(length(vec2(dFdx(line.x), dFdy(line.x))), 1e-4);
    // A line thinner than a pixel would break up; it is drawn wider and paler instead.
    float halfWidth = max(line.y, 0.65 * pixel);
    float cover = Saturate((halfWidth - abs(line.x)) / pixel + 0.5) * sqrt(line.y / halfWidth);
    float chalk = 0.72 + 0.36 * texture(_Grass, ground * 0.3).r - 0.45 * Dirt().a;
    fragColor = vec4(min(GroundLight() * 0.97, 1.0), cover * Saturate(chalk));
}
#endif
