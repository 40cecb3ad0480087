// A volumetric capture under the scene's lights. Its texture already holds the light of the capture, so
// _EmissiveMix lets that much of it through unlit.
@texture _MainTex
@color _Color 1 1 1 1
@float _EmissiveMix 0.35
@float _Smoothness 0.2
@global color _GlobalColorCorrection 1 1 1 1
@include lighting

@pass
@vertex
void main() { LitVertex(); }

@fragment
void main() {
  vec3 base = ToLinear((MainTexel() * _Color).rgb);
  vec3 lit = Shade(MakeSurface(base, 0.0, _Smoothness)) * ToLinear(_GlobalColorCorrection.rgb);
  oColor = vec4(ToSrgb(mix(lit, base, _EmissiveMix)), 1.0);
}
