@texture _MainTex
@texture _BloomTex
@vector _Step 0 0 0 0
@float _Threshold 1
@color _Bloom 0 0 0 0
@float _Aberration 0
@color _Filter 1 1 1 1
@vector _Grading 1 1 1 0
@color _VignetteColor 0 0 0 1
@vector _Vignette 0 1 0 0

// What is bright enough to bloom.
@pass
@fragment
void main() {
  vec3 color = MainTexel().rgb;
  float brightness = max(color.r, max(color.g, color.b));
  oColor = vec4(color * smoothstep(_Threshold - 0.1, _Threshold + 0.1, brightness), 1.0);
}

// A nine-texel Gaussian blur along _Step, in five filtered samples.
@pass
@fragment
vec4 Pair(float texels) { return texture(_MainTex, vUv + _Step.xy * texels) + texture(_MainTex, vUv - _Step.xy * texels); }

void main() { oColor = texture(_MainTex, vUv) * 0.2270270 + Pair(1.3846154) * 0.3162162 + Pair(3.2307692) * 0.0702703; }

// All effects at once. _Grading is (gain, saturation, contrast); _Vignette is (reach, power).
@pass
@fragment
void main() {
  vec4 texel = MainTexel();
  vec2 fromCentre = vUv - 0.5;
#ifdef ABERRATION
  vec2 shift = fromCentre * dot(fromCentre, fromCentre) * _Aberration * 0.1;
  texel.r = texture(_MainTex, vUv + shift).r;
  texel.b = texture(_MainTex, vUv - shift).b;
#endif
  vec3 color = ToLinear(texel.rgb);
#ifdef HAS_BloomTex
  color += ToLinear(texture(_BloomTex, vUv).rgb) * ToLinear(_Bloom.rgb) * _Bloom.a;
#endif
  color *= ToLinear(_Filter.rgb) * _Grading.x;
  color = mix(vec3(dot(color, vec3(0.2126, 0.7152, 0.0722))), color, _Grading.y);
#ifdef VIGNETTE
  float open = pow(max(1.0 - dot(fromCentre, fromCentre) * _Vignette.x, 1e-4), _Vignette.y);
  color *= mix(ToLinear(_VignetteColor.rgb), vec3(1.0), open);
#endif
  oColor = vec4((ToSrgb(color) - 0.5) * _Grading.z + 0.5, texel.a);
}
