// A kit in the menus. The picture's red is the share of the second colour, its green the shade and its blue a sheen.
#include "Include/Overlay.glsl"

#ifdef FRAGMENT
uniform sampler2D _MaskTexture;
uniform vec4 _FirstColor;
uniform vec4 _SecondColor;

const float kPlainShade = 0.9;

void main() {
    vec4 picture = texture(_MaskTexture, uv, -0.7);  // The bias keeps the crest sharp.
    vec3 cloth = mix(_FirstColor.rgb, _SecondColor.rgb, picture.r) * (picture.g / kPlainShade);
    fragColor = vec4(mix(cloth, vec3(1.0), picture.b), picture.a) * color;
}
#endif
