// A performer drawn in pencil: the darker its light, the denser the hatching, from _Hatch0 (lightest) to _Hatch3.
// The strokes keep to the screen, as on paper, and take a little of the texture's colour.
@texture _MainTex
@texture _Hatch0
@texture _Hatch1
@texture _Hatch2
@texture _Hatch3
@float _HatchScale 1
@include lighting

@pass
@vertex
void main() { LitVertex(); }

@fragment
float Hatch(vec2 uv, float tone) {
  float level = clamp(tone, 0.0, 1.0) * 4.0;
  float paper = 1.0;
#ifdef HAS_Hatch3
  float h0 = texture(_Hatch0, uv).r;
  float h1 = texture(_Hatch1, uv).r;
  float h2 = texture(_Hatch2, uv).r;
  float h3 = texture(_Hatch3, uv).r;
  paper = mix(1.0, h0, clamp(level, 0.0, 1.0));
  paper = mix(paper, h1, clamp(level - 1.0, 0.0, 1.0));
  paper = mix(paper, h2, clamp(level - 2.0, 0.0, 1.0));
  paper = mix(paper, h3, clamp(level - 3.0, 0.0, 1.0));
#endif
  return paper;
}

void main() {
  vec3 texel = MainTexel().rgb;
  vec3 normal = normalize(vNormal);
  float light = clamp(0.35 + 0.65 * max(dot(normal, vSunDirection), 0.0) + 0.3 * dot(vAmbient, vec3(0.3333)), 0.0, 1.0);
  float tone = 0.6 * (1.0 - light) + 0.4 * (1.0 - dot(texel, vec3(0.299, 0.587, 0.114)));
  vec2 uv = gl_FragCoord.xy / (vec2(128.0, 64.0) * _HatchScale);
  float paper = Hatch(uv, tone);
  oColor = vec4(mix(vec3(paper), texel * paper, 0.25), 1.0);
}
