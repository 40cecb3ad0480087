// An interface image, cut to a rectangle about its own origin. _SquareClipRect holds half of that rectangle's size.
@queue 3000
@texture _MainTex
@vector _SquareClipRect 50 50 0 0
uniform mat4 _WorldToImage;

@pass blend=Alpha cull=Off depthWrite=false
@fragment
void main() {
  vec2 inside = step(abs((_WorldToImage * vec4(vPosition, 1.0)).xy), _SquareClipRect.xy);
  oColor = MainTexel() * vColor;
  oColor.a *= inside.x * inside.y;
}
