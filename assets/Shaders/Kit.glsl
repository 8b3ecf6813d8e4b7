// A footballer's whole body: kit, lettering, skin, boots and gloves. The mesh and its pictures come from
// tools/art/footballer, where a vertex's red names its part and its green says how much light reaches it.
#include "Include/Common.glsl"
#include "Include/Lighting.glsl"
#include "Include/Figure.glsl"

VARYING vec2 uv;
VARYING vec3 back;   // xy: the place on the body at rest (m); z: positive on the back of a lettered shirt
VARYING vec4 cover;  // What is seen instead of the kit's colours, and how much of it.

#ifdef VERTEX

uniform vec4 _SkinColor;
uniform vec4 _BootColor;
uniform vec4 _SockAccessoriesColor;
uniform vec4 _GKGlovesColor;
uniform float _FakeClothPower;
uniform float _HasLettering;

const int kShirt = 0, kCloth = 1, kTape = 2, kBoot = 3, kSkin = 4, kArm = 5, kHand = 6, kLining = 7;

vec4 CoverOf(int part) {
    float isKeeper = _GKGlovesColor.a;
    if (part == kTape) return _SockAccessoriesColor;
    if (part == kBoot) return _BootColor;
    if (part == kSkin) return _SkinColor;
    if (part == kArm) return vec4(_SkinColor.rgb, 1.0 - isKeeper);  // A keeper has long sleeves.
    if (part == kHand) return vec4(mix(_SkinColor.rgb, _GKGlovesColor.rgb, isKeeper), 1.0);
    return vec4(0.0, 0.0, 0.0, part == kLining ? 0.6 : 0.0);
}

/// How far the surface stands out from the mesh (m): padded gloves, and ripples low on a runner's shirt.
float Swell(int part) {
    if (part == kHand) return 0.005 * _GKGlovesColor.a;
    if (part != kShirt) return 0.0;
    float ripple = 0.5 + 0.5 * sin(Now() * 13.0 + meshPosition.y * 34.0 + meshPosition.x * 21.0);
    return 0.0013 * clamp(_FakeClothPower - 1.5, 0.0, 8.0) * ripple * Saturate((1.28 - meshPosition.y) * 5.0);
}

void main() {
    Vertex vertex = WorldVertex();
    int part = int(meshColor.r * 8.0 + 0.5);
    uv = meshUv;
    back = vec3(meshPosition.xy, part == kShirt ? -meshPosition.z * _HasLettering : 0.0);
    cover = CoverOf(part);
    float gloss = part == kBoot ? 0.3 : part >= kSkin ? 0.09 : 0.03;
    PlaceFigure(vertex.position + vertex.normal * Swell(part), vertex.normal, meshColor.g, gloss);
}

#else

uniform sampler2D _MaskTexture;
uniform sampler2D _DetailTexture;
uniform sampler2D _PlayerNumberRenderTexture;
uniform sampler2D _PlayerNameRenderTexture;
uniform vec4 _FirstColor;
uniform vec4 _SecondColor;

const float kPlainDetail = 0.9;

/// Prints a square picture on the back of the shirt, `size` wide around the height `middle` (m).
vec3 Print(vec3 cloth, sampler2D picture, float middle, float size) {
    vec2 offset = vec2(back.x, middle - back.y) / size;
    vec4 ink = texture(picture, offset + 0.5, -0.5);  // The bias keeps far numbers legible.
    bool isOnPrint = back.z > 0.0 && max(abs(offset.x), abs(offset.y)) < 0.5;
    return isOnPrint ? mix(cloth, ink.rgb, ink.a) : cloth;
}

void main() {
    vec3 color = mix(_FirstColor.rgb, _SecondColor.rgb, texture(_MaskTexture, uv).r);
    color = Print(color, _PlayerNumberRenderTexture, 1.205, 0.27);
    color = Print(color, _PlayerNameRenderTexture, 1.368, 0.25);
    color = mix(color, cover.rgb, cover.a);

    // The detail picture shades the colour, or paints over it where it is clear.
    vec4 detail = texture(_DetailTexture, uv);
    fragColor = ShadeFigure(mix(vec3(1.0), color, detail.a) * detail.rgb / kPlainDetail);
}

#endif
