// A performer as a hologram: tinted, lit at its rim, crossed by scan lines and a rising glow, glitching and
// flickering now and then. _Value fades the whole of it in and out; _Progress dissolves it in speckles, from none at 0
// to all at 1. Directions are in world space, tilings per metre, speeds per second.
@queue 3000
@texture _MainTex
@color _MainColor 0 0.48 0.55 1
@float _Brightness 1.2
@float _Alpha 0.85
@vector _Direction 0 1 0 0
@color _RimColor 0 1 1 1
@float _RimPower 2.5
@float _ScanSpeed 1
@float _ScanTiling 40
@float _GlowSpeed 0.6
@float _GlowTiling 1.5
@float _GlitchSpeed 3
@float _GlitchIntensity 0.02
@texture _FlickerTex
@float _FlickerSpeed 2
@float _Value 1
@float _Progress 1

@pass blend=Alpha cull=Back depthWrite=true
@vertex
void main() {
  StandardVertex();
  // Now and then a band of the body slips sideways for a moment.
  float height = dot(vPosition, _Direction.xyz);
  float burst = step(0.985, fract(sin(floor(uTime * _GlitchSpeed) * 12.9898) * 43758.55));
  float band = step(0.7, fract(height * 3.0 + uTime * _GlitchSpeed));
  vec3 slip = vec3(1.0, 0.0, 0.0) * _GlitchIntensity * burst * band;
  gl_Position = uViewProjection * vec4(vPosition + slip, 1.0);
}

@fragment
float Speckle(vec3 p) {
  vec3 cell = floor(p * 200.0);
  return fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
}

void main() {
  if (Speckle(vPosition) >= _Progress) discard;
  vec3 texel = MainTexel().rgb;
  vec3 toEye = normalize(uCameraPosition - vPosition);
  float facing = abs(dot(normalize(vNormal), toEye));
  float height = dot(vPosition, _Direction.xyz);
  float scan = 0.75 + 0.25 * step(0.5, fract(height * _ScanTiling - uTime * _ScanSpeed));
  float glow = pow(fract(height * _GlowTiling - uTime * _GlowSpeed), 6.0);
  float flicker = 1.0;
#ifdef HAS_FlickerTex
  flicker = texture(_FlickerTex, vec2(fract(uTime * _FlickerSpeed), 0.5)).r;
#endif
  vec3 color = mix(texel, _MainColor.rgb, 0.45) * _Brightness * scan;
  color += _RimColor.rgb * pow(1.0 - facing, _RimPower) + _MainColor.rgb * glow * 0.6;
  float alpha = clamp(_Alpha * scan + glow * 0.2, 0.0, 1.0) * flicker * clamp(_Value, 0.0, 1.0);
  oColor = vec4(color, alpha);
}
