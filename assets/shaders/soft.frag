// A premultiplied colour that fades out toward the unit circle of its texture coordinates.

in vec3 vUvDepth;
in vec4 vTint;

out vec4 oColor;

void main() {
    float inside = max(1.0 - dot(vUvDepth.xy, vUvDepth.xy), 0.0);
    vec4 color = vTint * (inside * inside);
    color.rgb = mix(color.rgb, uHazeColor * color.a, Haze(vUvDepth.z));
    oColor = vec4(color.rgb * Vignette(gl_FragCoord.xy * uPixelToScreen - 1.0), color.a);
}
