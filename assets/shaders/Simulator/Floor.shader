// The simulated room's floor: oak boards, a round rug, and the sun through the window. _MainTex is the shade.
@texture _MainTex
@color _Light 1 1 1 1
@include ramp

@pass
@fragment
const vec2 kBoard = vec2(0.14, 1.1);
const vec2 kRugCenter = vec2(0.0, 1.62);
const float kRugRadius = 0.66;

float Hash(vec2 cell) {
  vec3 p = fract(cell.xyx * 0.1031);
  p += dot(p, p.yzx + 33.33);
  return fract((p.x + p.y) * p.z);
}

// From 0 to 1 and back in each unit; a sine at a fraction of the cost.
float Wave(float x) { return Ramp(0.0, 0.5, abs(fract(x) - 0.5)); }

// 1 within `width` of a whole number, with edges a pixel wide.
float Line(float x, float width, float pixel) {
  return clamp((width + 0.5 * pixel - abs(fract(x + 0.5) - 0.5)) / pixel, 0.0, min(2.0 * width / pixel, 1.0));
}

vec3 Boards(vec2 spot, vec2 pixel) {
  vec2 grid = spot / kBoard + 64.0;
  grid.y += Hash(vec2(floor(grid.x), 7.0));
  float tone = Hash(floor(grid));
  float bent = grid.x * 5.0 + tone * 9.0 + Wave(grid.y * 0.9 + tone) * 0.9;
  float grain = (Wave(bent) + Wave(bent * 2.7 + grid.y) - 1.0) * max(1.0 - pixel.x * 130.0, 0.0);
  float seam = max(Line(grid.x, 0.012, pixel.x / kBoard.x), Line(grid.y, 0.0015, pixel.y / kBoard.y));
  return mix(vec3(0.66, 0.48, 0.32), vec3(0.77, 0.6, 0.42), tone) * (1.0 + 0.035 * grain - 0.36 * seam);
}

vec3 Rug(float radius, vec2 spot, float pixel) {
  float stripes = Ramp(0.036, 0.036 - pixel * 1.5, abs(radius - kRugRadius + 0.1)) +
                  Ramp(0.008, 0.008 - pixel * 1.5, abs(radius - kRugRadius + 0.17));
  float braid = (Wave(radius * 45.0) - 0.5) * max(1.0 - pixel * 90.0, 0.0) * 0.05;
  float pile = (Hash(floor(spot * 260.0)) - 0.5) * 0.045;
  return mix(vec3(0.42, 0.58, 0.62), vec3(0.91, 0.88, 0.8), stripes) * (1.0 + braid + pile);
}

// The window's panes, cast aslant.
float Sunlight(vec2 spot) {
  vec2 pane = vec2(spot.x - 0.42 * (spot.y - 3.4) - 0.62, spot.y - 2.52);
  vec2 inside = smoothstep(0.0, 0.08, vec2(0.52, 0.5) - abs(pane)) * smoothstep(0.0, 0.05, abs(pane));
  return inside.x * inside.y;
}

void main() {
  vec2 spot = vPosition.xz;
  vec2 pixel = fwidth(spot);
  float radius = distance(spot, kRugCenter);
  float across = fwidth(radius) + 1e-5;
  vec3 boards = Boards(spot, pixel) * (1.0 - 0.25 * Ramp(0.025, 0.0, radius - kRugRadius));
  vec3 color = mix(Rug(radius, spot, across), boards, clamp((radius - kRugRadius) / across, 0.0, 1.0));
  float shade = MainTexel().r;
  color *= shade + Sunlight(spot) * Ramp(0.7, 1.0, shade) * vec3(0.22, 0.2, 0.14);
  oColor = vec4(color * _Light.rgb, 1.0);
}
