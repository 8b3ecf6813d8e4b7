// The whole vertex stage of a shader for the overlay; such a shader adds a fragment stage, as ../Overlay.glsl does.

VARYING vec2 uv;
VARYING vec4 color;

#ifdef VERTEX
layout(location = 0) in vec2 overlayPosition;
layout(location = 2) in vec2 overlayUv;
layout(location = 3) in vec4 overlayColor;
uniform vec4 pixelsToClip;

void main() {
    uv = overlayUv;
    color = overlayColor;
    gl_Position = vec4(overlayPosition * pixelsToClip.xy + pixelsToClip.zw, 0.0, 1.0);
}
#endif
