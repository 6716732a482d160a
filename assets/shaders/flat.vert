// For all that is not lit: the sky, see-through things and the interface.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;

uniform mat4 uToClip;

out vec3 vUvDepth;
out vec4 vTint;

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vUvDepth = vec3(aUv, gl_Position.w);
    vTint = aTint;
}
