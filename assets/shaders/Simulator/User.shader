// The person before the simulated phone's front camera. With the keyword FACE it paints the features on the face mesh.
@color _Light 1 1 1 1
@include ramp

@pass
@fragment
// 1 inside an ellipse, with an edge that is `soft` of its radius wide.
float Oval(vec2 spot, vec2 center, vec2 radii, float soft) {
  return Ramp(1.0, 1.0 - soft, length((spot - center) / radii));
}

// `spot` is in millimetres from the middle of the face, whose halves are alike.
vec3 Features(vec2 spot) {
  const vec2 eye = vec2(32.0, 28.6);
  float lids = 1.0 - pow(abs(spot.x - eye.x) / 13.5, 2.0);
  float opening = min(28.0 + 5.3 * lids - spot.y, spot.y - 28.0 + 3.8 * lids);
  vec3 ball = mix(vec3(0.96), vec3(0.33, 0.2, 0.12), Oval(spot, eye, vec2(5.6), 0.12));
  ball = mix(ball, vec3(0.04), Oval(spot, eye, vec2(2.6), 0.2));

  vec3 color = mix(vec3(0.94, 0.76, 0.64), vec3(0.94, 0.64, 0.58), 0.5 * Oval(spot, vec2(42, -10), vec2(26, 22), 1.0));
  vec2 unarched = spot + vec2(0, 0.014) * pow(abs(spot.x - 35.0), 2.0);
  color = mix(color, vec3(0.25, 0.17, 0.13), Oval(unarched, vec2(34, 47), vec2(20, 3.2), 0.4));
  color = mix(color, vec3(0.2, 0.13, 0.11), Ramp(-1.2, -0.5, opening));
  color = mix(color, ball, Ramp(0.0, 0.5, opening));
  color = mix(color, vec3(0.55, 0.36, 0.3), Oval(spot, vec2(8, -19), vec2(5, 2.4), 0.8));
  color = mix(color, vec3(0.8, 0.44, 0.42), Oval(spot, vec2(0, -42.6), vec2(26, 8.6), 0.2));
  return mix(color, vec3(0.3, 0.09, 0.1), Oval(spot, vec2(0, -42), vec2(24, 1.1), 0.4));
}

void main() {
#ifdef FACE
  vec3 color = Features(vec2(abs(vUv.x - 0.5) * 160.0, vUv.y * 190.0 - 100.0));
#else
  vec3 color = vColor.rgb;
#endif
  float daylight = 0.74 + 0.28 * dot(normalize(vNormal), vec3(-0.3, 0.35, -0.89));
  oColor = vec4(color * daylight * _Light.rgb, 1.0);
}
