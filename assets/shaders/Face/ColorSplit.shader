// The camera picture with its red and blue drawn apart by _AberrationOffsetX (a fraction of its width), zoomed by
// _ScaleX and _ScaleY about its middle (below 1 zooms in).
@texture _MainTex
@float _AberrationOffsetX 0
@float _ChromaticAbberationX 0
@float _ScaleX 1
@float _ScaleY 1

@pass cull=Off depthTest=Always depthWrite=false
@fragment
void main() {
  vec2 uv = (vUv - 0.5) * vec2(_ScaleX, _ScaleY) + 0.5;
  vec2 shift = vec2(_AberrationOffsetX, 0.0);
  vec4 middle = texture(_MainTex, uv);
  oColor = vec4(texture(_MainTex, uv + shift).r, middle.g, texture(_MainTex, uv - shift).b, middle.a);
}
