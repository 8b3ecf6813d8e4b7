// The sky, coloured after the scene's fog and sun. It is drawn as one quad across the far end of the view.
#include "Include/Common.glsl"

uniform sampler2D _Clouds;  // Tiling noise, in blue.

VARYING vec3 ray;

#ifdef VERTEX
void main() {
    gl_Position = vec4(meshPosition.xy * 2.0, 0.999999, 1.0);
    vec4 far = clipToWorld * vec4(gl_Position.xy, 0.0, 1.0);
    ray = far.xyz / far.w - cameraPosition.xyz;
}
#else
void main() {
    vec3 direction = normalize(ray);
    float height = Saturate(direction.y);
    vec3 zenith = fogColor.g * vec3(0.3, 0.58, 1.08);
    vec3 color = mix(fogColor.rgb, zenith, Saturate(1.7 * sqrt(height) - 0.15));

    vec2 overhead = direction.xz / (height + 0.25) + vec2(0.004 * Now(), 0.0);
    float cloud = 0.75 * texture(_Clouds, overhead * 0.045).b + 0.25 * texture(_Clouds, overhead * 0.17).b;
    color = mix(color, fogColor.rgb * 0.75 + fogColor.g * 0.42, 0.8 * smoothstep(0.52, 0.72, cloud));
    fragColor = vec4(color, 1.0);
}
#endif
