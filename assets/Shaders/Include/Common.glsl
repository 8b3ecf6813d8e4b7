// Every shader of a mesh starts by including this file.
//
// One file holds both stages, told apart by VERTEX and FRAGMENT; a VARYING passes from the one to the other, and the
// result goes to fragColor. The engine also defines QUALITY (0 to 4), SKINNED for a mesh with a skeleton, SHADOWS when
// there is a shadow map, and LAMPS, the number of spot and point lights. Colours are sRGB throughout.
// Lit.glsl is a short example.

layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 clipToWorld;
    mat4 shadowMatrices[5];  // The sun's, then each lamp's.
    vec4 cameraPosition;     // w: scaled time (s)
    vec4 pixelSize;          // x: one metre from the camera (m)
    vec4 ambientColor;
    vec4 fogColor;
    vec4 fogRange;          // start (m), 1 / depth
    vec4 toSun;             // w: shadow strength
    vec4 sunColor;          // w: the size of a shadow map texel
    vec4 lampPositions[4];  // w: 1 / range squared
    vec4 lampDirections[4];  // w: cosine of half the cone
    vec4 lampColors[4];      // w: shadow strength
};

float Saturate(float value) { return clamp(value, 0.0, 1.0); }
float Now() { return cameraPosition.w; }

/// How much of a point's colour the fog replaces. Cheapest in the vertex stage.
float FogAmount(vec3 position) { return Saturate((distance(position, cameraPosition.xyz) - fogRange.x) * fogRange.y); }
vec3 ApplyFog(vec3 color, float amount) { return mix(color, fogColor.rgb, amount); }

#ifdef VERTEX

layout(location = 0) in vec3 meshPosition;
layout(location = 1) in vec3 meshNormal;
layout(location = 2) in vec2 meshUv;
layout(location = 3) in vec4 meshColor;

// The objects that one call draws, one for each instance.
struct Object {
    mat3x4 rows;  // The rows of the object's matrix.
    vec4 tint;
};
layout(std140) uniform Objects {
    Object objects[256];
};
#define objectRows objects[gl_InstanceID].rows
#define objectTint objects[gl_InstanceID].tint

#ifdef SKINNED
layout(location = 4) in vec4 meshJoints;
layout(location = 5) in vec4 meshWeights;
uniform mat3x4 jointRows[64];
#endif

struct Vertex {
    vec3 position;
    vec3 normal;
    vec4 color;
};

vec3 ObjectToWorld(vec3 point) { return vec4(point, 1.0) * objectRows; }
vec3 ObjectOrigin() { return vec3(objectRows[0].w, objectRows[1].w, objectRows[2].w); }

/// This vertex in the world: bent by the skeleton, placed by the object, tinted by the renderer.
Vertex WorldVertex() {
    vec3 position = meshPosition;
    vec3 normal = meshNormal;
#ifdef SKINNED
    ivec4 joints = ivec4(meshJoints);
    mat3x4 skin = jointRows[joints.x] * meshWeights.x + jointRows[joints.y] * meshWeights.y +
                  jointRows[joints.z] * meshWeights.z + jointRows[joints.w] * meshWeights.w;
    position = vec4(position, 1.0) * skin;
    normal = vec4(normal, 0.0) * skin;
#endif
    return Vertex(ObjectToWorld(position), normalize(vec4(normal, 0.0) * objectRows), meshColor * objectTint);
}

vec4 ToClip(vec3 position) { return viewProjection * vec4(position, 1.0); }

#endif
