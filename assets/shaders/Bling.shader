// A small bright bead that glints: a white core under a tinted rim, which pulses a little over time.
@color _Color 1 0.85 0.3 1
@float _Pulse 4

@pass
@fragment
void main() {
  vec3 toEye = normalize(uCameraPosition - vPosition);
  float facing = clamp(dot(normalize(vNormal), toEye), 0.0, 1.0);
  float glint = 0.75 + 0.25 * sin(uTime * _Pulse + vPosition.x * 400.0);
  oColor = vec4(mix(_Color.rgb, vec3(1.0), pow(facing, 4.0)) * glint, 1.0);
}
