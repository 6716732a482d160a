// The light that varies across a face: shadows, lamps and haze. It is worked out for each pixel of a large face,
// but with PER_CORNER only for the corners. SUNLESS is for faces that turn away from the sun, and FAR for
// those on which the shadow map's texels are smaller than pixels, and so need no smoothing.

struct Surface {
    vec4 shaded; // w is the depth.
    vec3 sunlit;
    vec3 inShadowMap;
    vec3 lampTint;
    vec3 inLampMap; // z is the height.
};

uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform sampler2D uLampMap;
uniform float uLampCeiling; // The height that an alpha of 1 stands for.

float Sunshine(vec3 at) {
#if defined(SUNLESS)
    return 0.0;
#elif defined(PER_CORNER) || defined(FAR)
    return texture(uShadowMap, at);
#else
    at.xy -= 0.5 * uShadowTexel;
    return 0.25 * (texture(uShadowMap, at) + textureOffset(uShadowMap, at, ivec2(1, 0)) +
                   textureOffset(uShadowMap, at, ivec2(0, 1)) + textureOffset(uShadowMap, at, ivec2(1, 1)));
#endif
}

vec3 Shade(Surface surface, vec2 fromMiddle) {
    vec3 color = mix(surface.shaded.rgb, surface.sunlit, Sunshine(surface.inShadowMap));
#ifdef LAMPS
    vec4 lamp = texture(uLampMap, surface.inLampMap.xy);
    float below = clamp((lamp.a * uLampCeiling - surface.inLampMap.z) * 0.35, 0.0, 1.0);
    color += surface.lampTint * lamp.rgb * (1.6 * below) * (1.0 - color);
#endif
    return mix(color, uHazeColor, Haze(surface.shaded.w)) * Vignette(fromMiddle);
}
