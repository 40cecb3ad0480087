// The user's face as the camera sees it. Channel 0 holds where each vertex is in the view, so _MainTex (the camera
// picture) is read there; channel 1 is the face's own layout, where _MaskTex fades the face out toward its border.
// The skin is carried from its sampled colour _Color2 toward the colour _Color1 of the face it stands in for.
@queue 3000
@texture _MainTex
@texture _MaskTex
@color _Color1 1 1 1 1
@color _Color2 1 1 1 1
@float _SkinShift 0.85

@pass blend=Alpha cull=Off depthWrite=false
@fragment
void main() {
  vec3 seen = texture(_MainTex, vUv).rgb;
  vec3 ratio = _Color1.rgb / max(_Color2.rgb, vec3(0.05));
  vec3 shifted = clamp(seen * ratio, 0.0, 1.0);
  oColor = vec4(mix(seen, shifted, _SkinShift), texture(_MaskTex, vUv2).a);
}
