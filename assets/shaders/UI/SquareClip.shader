// An interface image, cut to a rectangle about the middle of its canvas. _SquareClipRect holds half its size.
@queue 3000
@texture _MainTex
@vector _SquareClipRect 50 50 0 0
VARYING vec2 vCanvasPosition;

@pass blend=Alpha cull=Off depthWrite=false
@vertex
void main() {
  StandardVertex();
  vCanvasPosition = aPosition.xy;
}
@fragment
void main() {
  vec2 inside = step(abs(vCanvasPosition), _SquareClipRect.xy);
  oColor = MainTexel() * vColor;
  oColor.a *= inside.x * inside.y;
}
