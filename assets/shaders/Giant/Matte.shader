// A video frame that carries its own matte: the colour on the left half, the alpha as grey on the right half.
@queue 3000
@texture _MainTex
@color _Color 1 1 1 1

@pass blend=Alpha cull=Off depthWrite=false
@fragment
void main() {
#ifdef HAS_MainTex
  vec2 uv = vec2(fract(vUv.x) * 0.5, vUv.y);
  vec3 colour = texture(_MainTex, uv).rgb;
  float alpha = texture(_MainTex, uv + vec2(0.5, 0.0)).g;
  oColor = vec4(colour, alpha) * _Color;
#else
  oColor = vec4(0.0);
#endif
}
