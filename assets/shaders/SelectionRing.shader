// Fills a quad with a glowing ring, three arcs that circle it, and a ripple that runs out to it.
@queue 3000
@color _EmisColor 1 1 1 1

@pass blend=Alpha cull=Off depthWrite=false
@fragment
const float kRing = 0.78;
const float kArcs = 0.91;

// 1 within `halfWidth` of a circle, with an edge one pixel wide.
float Band(float radius, float middle, float halfWidth) {
  float pixel = fwidth(radius);
  return 1.0 - smoothstep(halfWidth - pixel, halfWidth + pixel, abs(radius - middle));
}

void main() {
  vec2 point = vUv * 2.0 - 1.0;
  float radius = length(point);
  float ring = Band(radius, kRing, 0.022);
  float glow = 0.55 * exp(-abs(radius - kRing) * (radius < kRing ? 6.0 : 22.0));
  float arcs = Band(radius, kArcs, 0.014) * smoothstep(-0.25, -0.15, sin(3.0 * atan(point.y, point.x) + 2.5 * uTime));
  float phase = fract(uTime * 0.7);
  float ripple = 0.5 * Band(radius, phase * kRing, 0.01) * sin(phase * 3.1416);

  float alpha = max(max(ring, arcs), glow + ripple) * (1.0 - smoothstep(0.95, 1.0, radius));
  oColor = vec4(mix(_EmisColor.rgb, vec3(1.0), 0.55 * ring), alpha * _EmisColor.a);
}
