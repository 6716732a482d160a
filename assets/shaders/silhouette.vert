// Draws the shadow map and the outlines. For an outline each instance is shifted another way across the screen.

layout(location = 0) in vec3 aPosition;

uniform mat4 uToClip;
uniform vec2 uShift;

void main() {
    float angle = float(gl_InstanceID) * 0.785398;
    gl_Position = uToClip * vec4(aPosition, 1.0);
    gl_Position.xy += vec2(cos(angle), sin(angle)) * uShift * gl_Position.w;
}
