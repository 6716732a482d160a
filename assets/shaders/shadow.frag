// The shadow map keeps only the depth.
void main() {}
