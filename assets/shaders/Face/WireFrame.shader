// A net of lines over a surface, a few millimetres apart, drawn from both sides. Lengths are in metres.
@queue 3000
@color _Color 0.3 1 0.6 1
@float _Spacing 0.004
@float _LineWidth 0.0006

@pass blend=Alpha cull=Off depthWrite=false
@fragment
void main() {
  vec3 toLine = abs(fract(vPosition / _Spacing + 0.5) - 0.5) * _Spacing;
  vec3 onLine = clamp((0.5 * _LineWidth - toLine) / max(fwidth(vPosition), 1e-6) + 0.5, 0.0, 1.0);
  float line = max(onLine.x, onLine.y);
  oColor = vec4(_Color.rgb, _Color.a * max(line, 0.12));
}
