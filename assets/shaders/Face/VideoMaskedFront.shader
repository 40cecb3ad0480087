// The front layer of a video under a still matte: the video's colour where _MaskTex is opaque. _Flip mirrors both
// left to right.
@queue 3000
@texture _MainTex
@texture _MaskTex
@float _Flip 0

@pass blend=Alpha cull=Off depthWrite=false
@fragment
void main() {
  vec2 uv = vec2(_Flip > 0.5 ? 1.0 - vUv.x : vUv.x, vUv.y);
  oColor = vec4(texture(_MainTex, uv).rgb, texture(_MaskTex, uv).a) * vColor;
}
