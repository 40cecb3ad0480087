// The left half of a side-by-side video: the scene. _Flip mirrors it left to right.
@queue 3000
@texture _MainTex
@float _Flip 0

@pass blend=Alpha cull=Off depthWrite=false
@fragment
void main() {
  float x = _Flip > 0.5 ? 1.0 - vUv.x : vUv.x;
  oColor = vec4(texture(_MainTex, vec2(x * 0.5, vUv.y)).rgb, 1.0) * vColor;
}
