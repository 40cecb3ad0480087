// A detected plane, as a grid of dots that is fixed to the world and fades with the vertex alpha.
@queue 2900
@color _GridColor 1 1 1 1
@float _UvRotation 0
@float _Spacing 0.12
@float _Opacity 0.4
@vector _PlaneNormal 0 1 0 0

@pass blend=Alpha cull=Off depthWrite=false
@fragment
void main() {
  vec3 normal = _PlaneNormal.xyz;
  vec3 across = normalize(cross(normal, abs(normal.y) > 0.9 ? vec3(0, 0, 1) : vec3(0, 1, 0)));
  vec2 metres = vec2(dot(vPosition, across), dot(vPosition, cross(normal, across)));
  float turn = radians(_UvRotation);
  vec2 cells = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * metres / _Spacing;
  float inside = 1.0 - smoothstep(0.035, 0.065, length(fract(cells) - 0.5));
  oColor = vec4(_GridColor.rgb, _GridColor.a * _Opacity * vColor.a * inside);
}
