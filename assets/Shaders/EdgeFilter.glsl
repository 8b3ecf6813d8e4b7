// Softens the steps along sharp edges of a finished picture, by blurring along each edge and hardly across it.
#include "Include/Overlay.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

// Red weighs most, since it is what tells nearly anything from the grass.
float Difference(vec3 a, vec3 b) { return dot(abs(a - b), vec3(0.45, 0.35, 0.2)); }

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    ivec2 before = max(pixel - 1, 0), after = min(pixel + 1, textureSize(_MainTex, 0) - 1);
    vec3 centre = texelFetch(_MainTex, pixel, 0).rgb;
    vec3 left = texelFetch(_MainTex, ivec2(before.x, pixel.y), 0).rgb;
    vec3 right = texelFetch(_MainTex, ivec2(after.x, pixel.y), 0).rgb;
    vec3 above = texelFetch(_MainTex, ivec2(pixel.x, before.y), 0).rgb;
    vec3 below = texelFetch(_MainTex, ivec2(pixel.x, after.y), 0).rgb;

    // A pixel on a step differs from its neighbours both ways; one on a level or upright edge does not.
    float sideways = max(Difference(centre, left), Difference(centre, right));
    float upward = max(Difference(centre, above), Difference(centre, below));
    float stepness = clamp((min(sideways, upward) - 0.05) * 9.0, 0.0, 1.0);
    vec3 around = mix(left + right, above + below, sideways / (sideways + upward + 1e-4)) * 0.5;
    fragColor = vec4(mix(centre, around, 0.58 * stepness), 1.0);
}
#endif
