// A floor grid that fades with the distance from MaskPlaneCtrl's object. Lengths are in metres.
@queue 3000
@color _Color 1 1 1 0.8
@float _Spacing 0.1
@float _LineWidth 0.006
@float _Radius 0.6
@global vector _GridMiddlePos 0 0 0 0

@pass blend=Alpha depthWrite=false
@fragment
void main() {
  vec2 toLine = abs(fract(vPosition.xz / _Spacing + 0.5) - 0.5) * _Spacing;
  vec2 onLine = clamp((0.5 * _LineWidth - toLine) / max(fwidth(vPosition.xz), 1e-6) + 0.5, 0.0, 1.0);
  float near = 1.0 - smoothstep(0.0, _Radius, distance(vPosition, _GridMiddlePos.xyz));
  oColor = vec4(_Color.rgb, _Color.a * max(onLine.x, onLine.y) * near);
}
