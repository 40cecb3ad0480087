// The front layer of a side-by-side video: the scene's colour where the matte in the right half is white, clear
// where it is black. _Flip mirrors it left to right.
@queue 3000
@texture _MainTex
@float _Flip 0

@pass blend=Alpha cull=Off depthWrite=false
@fragment
void main() {
  float x = _Flip > 0.5 ? 1.0 - vUv.x : vUv.x;
  vec3 scene = texture(_MainTex, vec2(x * 0.5, vUv.y)).rgb;
  float matte = texture(_MainTex, vec2(0.5 + x * 0.5, vUv.y)).g;
  oColor = vec4(scene, smoothstep(0.1, 0.9, matte)) * vColor;
}
