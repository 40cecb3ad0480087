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

// Without a texture or vertex colours, the surface's colours are the same over the draw: the vertex stage makes them.
#if !defined(HAS_MainTex) && !defined(VERTEX_COLOR)
#define PLAIN_COLOR
#endif

@pass
@vertex
#ifdef PLAIN_COLOR
flat out vec4 vDiffuse;   // Linear, and the colour's alpha.
flat out vec4 vSpecular;  // Linear, and the roughness.
#else
flat out vec4 vTint;
flat out vec3 vFinish;  // Metallic, smoothness, roughness.
#endif
flat out vec3 vCorrection;

void main() {
  LitVertex();
#ifdef PLAIN_COLOR
  vec3 albedo = ToLinear(_Color.rgb);
  vDiffuse = vec4(DiffuseOf(albedo, _Metallic), _Color.a);
  vSpecular = vec4(SpecularOf(albedo, _Metallic), RoughnessOf(_Smoothness));
#else
  vTint = _Color;
  vFinish = vec3(_Metallic, _Smoothness, RoughnessOf(_Smoothness));
#endif
  vCorrection = ToLinear(_GlobalColorCorrection.rgb);
}

@fragment
#ifdef PLAIN_COLOR
flat in vec4 vDiffuse;
flat in vec4 vSpecular;
#else
flat in vec4 vTint;
flat in vec3 vFinish;
#endif
flat in vec3 vCorrection;

void main() {
#ifdef PLAIN_COLOR
  float alpha = vDiffuse.a;
  // The smoothness is read only where a reflection is drawn.
  Surface surface = MakeSurfaceOf(vDiffuse.rgb, vSpecular.rgb, _Smoothness, vSpecular.a);
#else
  vec4 base = MainTexel() * vTint;
#ifdef VERTEX_COLOR
  base *= vColor;
#endif
  float alpha = base.a;
  vec3 albedo = ToLinear(base.rgb);
  Surface surface = MakeSurfaceOf(DiffuseOf(albedo, vFinish.x), SpecularOf(albedo, vFinish.x), vFinish.y, vFinish.z);
#endif
#ifdef CUTOUT
  if (alpha < _Cutoff) discard;
#endif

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

  oColor = vec4(ToSrgb(Shade(surface) * vCorrection + glow), OPAQUE ? 1.0 : alpha);
}
