#ifdef PER_CORNER
in vec3 vColor;
#else
in vec4 vShaded;
in vec3 vSunlit, vInShadowMap, vLampTint, vInLampMap;
#endif

out vec4 oColor;

void main() {
#ifdef PER_CORNER
    oColor = vec4(vColor, 1.0);
#else
    Surface surface = Surface(vShaded, vSunlit, vInShadowMap, vLampTint, vInLampMap);
    oColor = vec4(Shade(surface, gl_FragCoord.xy * uPixelToScreen - 1.0), 1.0);
#endif
}
