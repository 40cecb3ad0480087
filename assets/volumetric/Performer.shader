// The performer as it was captured, faded as a whole by _Value (0 hidden, 1 shown) and dissolved in speckles by
// _Progress, from none at 0 to all of it at 1. It glows faintly at its rim, so that it reads as a projection.
@queue 3000
// Its alpha is _Value: shown in full, it is drawn with the opaque draws and hides the walls behind it from shading.
@opaqueAt _Value
@texture _MainTex
@color _Color 1 1 1 1
@color _RimColor 0.55 0.85 1 1
@float _RimPower 3
@float _Value 1
@float _Progress 1

// What is the same over the draw reaches the fragment stage flat, where the software renderer reads a flat input once
// for a block of pixels and a uniform for each pixel on its own.
@pass blend=Alpha cull=Back depthWrite=true
@vertex
flat out vec3 vEyePosition;
flat out vec4 vTint;
flat out vec4 vRim;  // The colour, and the power.
flat out float vValue;

void main() {
  StandardVertex();
  vEyePosition = uCameraPosition;
  vTint = _Color;
  vRim = vec4(_RimColor.rgb, _RimPower);
  vValue = _Value;
}

@fragment
flat in vec3 vEyePosition;
flat in vec4 vTint;
flat in vec4 vRim;
flat in float vValue;

float Speckle(vec3 p) {
  vec3 cell = floor(p * 200.0);
  return fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
}

void main() {
  // A speckle is below 1, so at the default of 1 nothing is dissolved; without the test the renderer can also leave
  // out the fragments that lie behind what is drawn.
#ifdef HAS_Progress
  if (Speckle(vPosition) >= _Progress) discard;
#endif
  float facing = abs(dot(normalize(vNormal), normalize(vEyePosition - vPosition)));
  vec3 color = (MainTexel() * vTint).rgb + vRim.rgb * pow(1.0 - facing, vRim.a) * 0.35;
  oColor = vec4(color, clamp(vValue, 0.0, 1.0));
}
