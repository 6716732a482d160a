// For the shadow map and the outlines' mask, which keep no colour.
void main() {}
