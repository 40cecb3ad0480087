// The simulated room's walls and furniture, in daylight. A vertex's alpha says how much it takes that light.
@color _Light 1 1 1 1
@include ramp

@pass
@vertex
void main() {
  StandardVertex();
  float daylight = 0.92 + dot(aNormal, vec3(0.06, 0.0, -0.025)) + aNormal.y * (0.08 + 0.08 * aNormal.y);
  vColor.rgb *= mix(1.0, daylight, aColor.a) * _Light.rgb;
}

@fragment
void main() {
  float openness = 1.0 - 0.2 * vColor.a * Ramp(0.7, -0.1, vPosition.y);
  oColor = vec4(vColor.rgb * openness, 1.0);
}
