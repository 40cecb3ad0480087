// A detected plane, as a grid of dots that is fixed to the world and fades with the vertex alpha.
@queue 2900
@color _GridColor 1 1 1 1
@float _UvRotation 0
@float _Spacing 0.12
@float _Opacity 0.4
@vector _PlaneNormal 0 1 0 0

// The plane's axes, the grid's turn, its spacing and its colour are the same at every fragment: worked out for each
// vertex, they are handed on flat rather than made again for each pixel, which on a software renderer cost more than
// the dots. A flat input is read there once for a block of pixels, a uniform for each pixel on its own.
@pass blend=Alpha cull=Off depthWrite=false
@vertex
flat out vec3 vAcross;
flat out vec3 vAlong;
flat out mat2 vTurn;
flat out vec4 vDots;  // The colour, its alpha times the opacity.
flat out float vSpacing;

void main() {
  StandardVertex();
  vec3 normal = _PlaneNormal.xyz;
  vAcross = normalize(cross(normal, abs(normal.y) > 0.9 ? vec3(0, 0, 1) : vec3(0, 1, 0)));
  vAlong = cross(normal, vAcross);
  float turn = radians(_UvRotation);
  vTurn = mat2(cos(turn), sin(turn), -sin(turn), cos(turn));
  vDots = vec4(_GridColor.rgb, _GridColor.a * _Opacity);
  vSpacing = _Spacing;
}

@fragment
flat in vec3 vAcross;
flat in vec3 vAlong;
flat in mat2 vTurn;
flat in vec4 vDots;
flat in float vSpacing;

void main() {
  vec2 metres = vec2(dot(vPosition, vAcross), dot(vPosition, vAlong));
  vec2 cells = vTurn * metres / vSpacing;
  float inside = 1.0 - smoothstep(0.035, 0.065, length(fract(cells) - 0.5));
  oColor = vec4(vDots.rgb, vDots.a * vColor.a * inside);
}
