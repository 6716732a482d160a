#ifdef PER_CORNER
in vec3 vColor;
#else
in vec4 vShaded;
in vec3 vSunlit, vInShadowMap, vLampTint, vInLampMap;
#endif

out vec4 oColor;

#ifdef RIM
in vec4 vRim; // The place on a tile, whose rim begins at 1 from its middle, and the rim's width.

// The share of this pixel that the rim covers, worked out exactly, so that far joints fade and do not flicker.
float RimShare() {
    vec2 pixel = max(fwidth(vRim.xy), 1e-6);
    vec2 reach = abs(vRim.xy) - 1.0 + 0.5 * pixel;
    vec2 share = (clamp(reach, vec2(0.0), pixel) - clamp(reach - vRim.zw, vec2(0.0), pixel)) / pixel;
    return max(share.x, share.y);
}
#endif

void main() {
#ifdef PER_CORNER
    oColor = vec4(vColor, 1.0);
#else
    Surface surface = Surface(vShaded, vSunlit, vInShadowMap, vLampTint, vInLampMap);
    oColor = vec4(Shade(surface, gl_FragCoord.xy * uPixelToScreen - 1.0), 1.0);
#endif
#ifdef RIM
    oColor.rgb *= 1.0 - 0.32 * RimShare();
#endif
}
