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

// The sheet holds the whole ground's shadows and, finer, those round the eye, which are used inside uNearShadow.
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform vec4 uToNearShadow; // xy scale, zw shift: from a place in the whole ground's layer to the near one's
uniform vec4 uNearShadow;   // xy the lowest corner, zw the highest
uniform float uShadowTop;   // Beyond it lies the near layer; at it, still the whole ground's clear rim.
uniform sampler2D uLampMap;
uniform float uLampCeiling; // The height that an alpha of 1 stands for.

vec3 InWholeLayer(vec3 at) {
    return vec3(at.x, min(at.y, uShadowTop), at.z);
}

vec3 InFinestLayer(vec3 at) {
    vec2 near = at.xy * uToNearShadow.xy + uToNearShadow.zw;
    bool inside = all(greaterThan(near, uNearShadow.xy)) && all(lessThan(near, uNearShadow.zw));
    return inside ? vec3(near, at.z) : InWholeLayer(at);
}

float Sunshine(vec3 at) {
#if defined(SUNLESS)
    return 0.0;
#elif defined(FAR)
    return texture(uShadowMap, InWholeLayer(at));
#elif defined(PER_CORNER)
    return texture(uShadowMap, InFinestLayer(at));
#else
    at = InFinestLayer(at);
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
