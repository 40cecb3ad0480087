// A colour times a texture, whatever the light.
// Keywords: CUTOUT drops what is less opaque than _Cutoff; VERTEX_COLOR multiplies by the mesh's colours.
@texture _MainTex
@color _Color 1 1 1 1
@float _Cutoff 0.5

@pass
@fragment
void main() {
  oColor = MainTexel() * _Color;
#ifdef VERTEX_COLOR
  oColor *= vColor;
#endif
#ifdef CUTOUT
  if (oColor.a < _Cutoff) discard;
#endif
  if (OPAQUE) oColor.a = 1.0;
}
