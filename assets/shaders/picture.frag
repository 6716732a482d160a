uniform sampler2D uPicture;

in vec3 vUvDepth;
in vec4 vTint;

out vec4 oColor;

void main() {
    oColor = texture(uPicture, vUvDepth.xy) * vTint;
}
