// The lit surface of something that comes through a portal: of the plane through _ClipObjPos, only what lies on the
// side that _ClipFowardDir points to is drawn.
@texture _MainTex
@color _Color 1 1 1 1
@float _Metallic 0
@float _Smoothness 0.3
@texture _EmissionMap
@color _EmissionColor 0 0 0 1
@color _RimColor 0 0 0 1
@float _RimPower 3
@vector _ClipObjPos 0 -1000 0 0
@vector _ClipFowardDir 0 -1 0 0
@global color _GlobalColorCorrection 1 1 1 1
@include lighting

@pass
@vertex
void main() { LitVertex(); }

@fragment
void main() {
  if (dot(vPosition - _ClipObjPos.xyz, _ClipFowardDir.xyz) < 0.0) discard;
  vec4 base = MainTexel() * _Color;
  Surface surface = MakeSurface(ToLinear(base.rgb), _Metallic, _Smoothness);
  vec3 glow = vec3(0.0);
#ifdef HAS_EmissionColor
  glow = ToLinear(_EmissionColor.rgb);
#endif
#ifdef HAS_EmissionMap
  glow *= ToLinear(texture(_EmissionMap, vUv).rgb);
#endif
#ifdef HAS_RimColor
  glow += ToLinear(_RimColor.rgb) * pow(clamp(1.0 - dot(surface.normal, surface.toEye), 1e-4, 1.0), _RimPower);
#endif
  oColor = vec4(ToSrgb(Shade(surface) * ToLinear(_GlobalColorCorrection.rgb) + glow), 1.0);
}
