// The texture's brightness only, whatever the light.
@texture _MainTex
@color _Color 1 1 1 1

@pass
@fragment
void main() {
  vec4 texel = MainTexel() * _Color;
  oColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), 1.0);
}
