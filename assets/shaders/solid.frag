uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;

in vec4 vShaded;
in vec3 vSunlit;
in vec3 vShadow;
#ifdef LAMPS
uniform sampler2D uLampMap;
uniform float uLampCeiling; // The height that an alpha of 1 stands for.
in vec3 vLampTint;
in vec3 vLamp;
#endif

out vec4 oColor;

float Sunshine() {
    vec3 a = vec3(0.5, 0.5, 0.0) * uShadowTexel;
    vec3 b = vec3(0.5, -0.5, 0.0) * uShadowTexel;
    return 0.25 * (texture(uShadowMap, vShadow + a) + texture(uShadowMap, vShadow - a) +
                   texture(uShadowMap, vShadow + b) + texture(uShadowMap, vShadow - b));
}

void main() {
    vec3 color = mix(vShaded.rgb, vSunlit, Sunshine());
#ifdef LAMPS
    vec4 lamp = texture(uLampMap, vLamp.xy);
    float below = clamp((lamp.a * uLampCeiling - vLamp.z) * 0.35, 0.0, 1.0);
    color += vLampTint * lamp.rgb * (1.6 * below) * (1.0 - color);
#endif
    oColor = vec4(mix(color, uHazeColor, Haze(vShaded.w)) * Vignette(), 1.0);
}
