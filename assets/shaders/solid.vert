// Faces are flat, so each corner is lit twice, with and without the sun, and a pixel only chooses between the two.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aTint;
layout(location = 3) in vec4 aFinish; // Glow, shine, and the rim as Vertex::SetRim packs it.

uniform mat4 uToClip;
uniform mat4 uToShadow;
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSunlight; // The three lights are linear.
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform float uShadowLift; // Keeps a surface from shadowing itself.
uniform float uReach; // Below 1, takes the light from nearer the eye: arms may be inside a wall.
uniform vec4 uToLamps; // From (x, z) to the lamp map: factor, offset.
uniform float uLampLookAhead;

#ifdef PER_CORNER
out vec3 vColor;
#else
out vec4 vShaded;
out vec3 vSunlit, vInShadowMap, vLampTint, vInLampMap;
#endif
#ifdef RIM
out vec4 vRim;
#endif

// From linear light to the screen with a little more contrast, rolling off toward white where it would clip.
vec3 Develop(vec3 light) {
    const float knee = 0.8;
    vec3 color = sqrt(light) * 1.12 - 0.065;
    vec3 over = max(color - knee, 0.0);
    return min(color, knee) + over / (1.0 + over * 2.6);
}

void main() {
    vec3 albedo = aTint * aTint;
    float glow = aFinish.x;
    float shine = aFinish.y;
    vec3 mirrored = reflect(normalize(aPosition - uEye), aNormal);
    float facing = dot(aNormal, uToSun);

    // The sky is brightest round the sun, which keeps walls in the shade apart from each other.
    vec3 ambient = mix(uGroundLight, uSkyLight, aNormal.y * 0.35 + 0.6) * (1.0 + 0.2 * facing + 0.09 * aNormal.x);
    ambient *= 1.0 + shine * (0.75 * smoothstep(-0.35, 0.55, mirrored.y) - 0.25);
    vec3 shaded = albedo * ambient;

    float glint = max(dot(mirrored, uToSun), 0.0);
    glint *= glint;
    glint *= glint;
    vec3 sun = albedo * max(facing, 0.0) + (albedo + 0.3) * (shine * glint * glint * clamp(facing * 6.0, 0.0, 1.0));

    gl_Position = uToClip * vec4(aPosition, 1.0);
    vec3 litAt = mix(uEye, aPosition, uReach);

    Surface surface;
    surface.shaded = vec4(mix(Develop(shaded), aTint, glow), gl_Position.w);
    surface.sunlit = mix(Develop(shaded + sun * uSunlight), aTint, glow);
    surface.inShadowMap = (uToShadow * vec4(litAt + aNormal * uShadowLift, 1.0)).xyz;
    surface.lampTint = aTint * (1.0 - glow) * (0.8 + 0.2 * aNormal.y + 0.1 * aNormal.x);
    // Looking up the light a step in front of a face makes the side toward a lamp the brighter one.
    surface.inLampMap = vec3((litAt.xz + aNormal.xz * uLampLookAhead) * uToLamps.xy + uToLamps.zw, litAt.y);

#ifdef RIM
    vec2 root = (aFinish.zw * 255.0 - 128.0) / 127.0;
    vRim = vec4(sign(root) * (1.0 + root * root), root * root);
#endif
#ifdef PER_CORNER
    vColor = Shade(surface, gl_Position.xy / max(gl_Position.w, 0.01));
#else
    vShaded = surface.shaded;
    vSunlit = surface.sunlit;
    vInShadowMap = surface.inShadowMap;
    vLampTint = surface.lampTint;
    vInLampMap = surface.inLampMap;
#endif
}
