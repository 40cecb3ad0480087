// Where a point of the screen lies in an image from the device's camera, given where the screen's corners do.
vec2 DisplayUv(vec2 screenUv, vec4 topLeftRight, vec4 bottomLeftRight) {
  vec4 row = mix(bottomLeftRight, topLeftRight, screenUv.y);
  return mix(row.xy, row.zw, screenUv.x);
}
