// What lies between a surface and the eye.

uniform vec3 uHazeColor;
uniform vec2 uHazeRamp; // From depth to 0..1: factor, offset.
uniform vec2 uPixelToScreen; // From pixels to 0..2.

float Haze(float depth) {
    float along = clamp(depth * uHazeRamp.x + uHazeRamp.y, 0.0, 1.0);
    return 0.94 * along * (2.0 - along);
}

// Slightly darker corners hold the eye in the middle.
float Vignette(vec2 fromMiddle) {
    float away = min(dot(fromMiddle, fromMiddle), 2.0);
    return 1.0 - 0.03 * away * away;
}
