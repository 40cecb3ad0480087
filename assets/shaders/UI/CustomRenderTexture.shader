// A camera's picture on an interface image, dimmed by _BrightnessReduction (1 leaves it as it is).
@queue 3000
@texture _MainTex
@float _BrightnessReduction 1

@pass blend=Alpha cull=Off depthWrite=false
@fragment
void main() {
  vec4 texel = MainTexel() * vColor;
  oColor = vec4(texel.rgb * _BrightnessReduction, texel.a);
}
