// A shape in its vertex colours, blended, that samples no texture: a tint over the screen.
@queue 3000
@color _Color 1 1 1 1

@pass blend=Alpha cull=Off depthWrite=false
@fragment
void main() { oColor = _Color * vColor; }
