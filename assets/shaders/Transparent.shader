// Texture, colour and vertex colour, blended and seen from both sides: sprites, trails, blob shadows, panes.
@queue 3000
@texture _MainTex
@color _Color 1 1 1 1

@pass blend=Alpha cull=Off depthWrite=false
@fragment
void main() { oColor = MainTexel() * _Color * vColor; }
