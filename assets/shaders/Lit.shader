// Metallic-smoothness surfaces under the scene's lights, corrected by the estimate of the real light.
// Keywords: CUTOUT drops what is less opaque than _Cutoff; VERTEX_COLOR multiplies by the mesh's colours.
@texture _MainTex
@color _Color 1 1 1 1
@float _Metallic 0
@float _Smoothness 0.3
@float _Cutoff 0.5
@texture _EmissionMap
@color _EmissionColor 0 0 0 1
@color _RimColor 0 0 0 1
@float _RimPower 3
@global color _GlobalColorCorrection 1 1 1 1
@include lighting

@pass
@vertex
flat out vec4 vTint;
flat out vec2 vFinish;  // Metallic, smoothness.
flat out vec3 vCorrection;

void main() {
  LitVertex();
  vTint = _Color;
  vFinish = vec2(_Metallic, _Smoothness);
  vCorrection = ToLinear(_GlobalColorCorrection.rgb);
}

@fragment
flat in vec4 vTint;
flat in vec2 vFinish;
flat in vec3 vCorrection;

void main() {
  vec4 base = MainTexel() * vTint;
#ifdef VERTEX_COLOR
  base *= vColor;
#endif
#ifdef CUTOUT
  if (base.a < _Cutoff) discard;
#endif
  Surface surface = MakeSurface(ToLinear(base.rgb), vFinish.x, vFinish.y);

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

  oColor = vec4(ToSrgb(Shade(surface) * vCorrection + glow), OPAQUE ? 1.0 : base.a);
}
