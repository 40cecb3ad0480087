// A lit, textured surface that comes into being as _Phase runs from 0 (nothing) to 1 (all of it): it grows in
// speckles from its lower edge up, each speckle's rim glowing for a moment as it appears. _RevealHeight is the
// world height over which the reveal climbs, in metres from the object's origin.
@texture _MainTex
@color _Color 1 1 1 1
@float _Metallic 0
@float _Smoothness 0.2
@float _Phase 1
@float _RevealHeight 1.1
@color _EdgeColor 1 0.62 0.2 1
@float _EdgeWidth 0.08
@global color _GlobalColorCorrection 1 1 1 1
@include lighting

@pass
@vertex
void main() { LitVertex(); }

@fragment
float Speckle(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
  vec3 origin = (uObjectToWorld * vec4(0.0, 0.0, 0.0, 1.0)).xyz;
  float height = clamp((vPosition.y - origin.y) / _RevealHeight, 0.0, 1.0);
  // Where this fragment appears along the phase: low parts first, each with a little scatter.
  float due = height * 0.7 + Speckle(floor(vUv * 48.0)) * 0.3;
  float reach = _Phase * (1.0 + _EdgeWidth) - _EdgeWidth;
  if (_Phase <= 0.0 || due > reach + _EdgeWidth) discard;
  float edge = 1.0 - clamp((reach + _EdgeWidth - due) / _EdgeWidth, 0.0, 1.0);

  vec4 base = MainTexel() * _Color;
  Surface surface = MakeSurface(ToLinear(base.rgb), _Metallic, _Smoothness);
  vec3 glow = ToLinear(_EdgeColor.rgb) * edge * 2.0;
  oColor = vec4(ToSrgb(Shade(surface) * ToLinear(_GlobalColorCorrection.rgb) + glow), 1.0);
}
