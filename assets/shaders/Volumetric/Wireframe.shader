// A performer drawn as a lattice of wires over its shaded surface: lines across the object's own axes every
// _WireSpacing units, _WireThickness pixels wide, their edges softened over _WireSmoothness pixels.
@texture _MainTex
@float _WireThickness 2
@float _WireSmoothness 1
@float _WireSpacing 40
@color _WireColor 1 1 1 1
@color _BaseColor 1 1 1 1
@include lighting

@pass
@vertex
void main() {
  LitVertex();
  vColor = vec4(aPosition, 1.0);
}

@fragment
void main() {
  vec3 cells = vColor.xyz / _WireSpacing;
  vec3 pixel = max(fwidth(cells), vec3(1e-5));
  vec3 distance = abs(fract(cells - 0.5) - 0.5) / pixel;
  float nearest = min(min(distance.x, distance.y), distance.z);
  float wire = 1.0 - smoothstep(_WireThickness * 0.5, _WireThickness * 0.5 + _WireSmoothness, nearest);
  float shade = 0.35 + 0.65 * abs(dot(normalize(vNormal), normalize(vEyePosition - vPosition)));
  vec3 base = MainTexel().rgb * _BaseColor.rgb * shade;
  oColor = vec4(mix(base, _WireColor.rgb, wire * _WireColor.a), 1.0);
}
