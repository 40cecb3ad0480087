// For ARCoreDepthEffect: shows the camera's picture where the real scene is nearer than what was drawn.
@texture _MainTex
@texture _CurrentDepthTexture 0
@vector _UvTopLeftRight 0 1 1 1
@vector _UvBottomLeftRight 0 0 1 0
@float _OcclusionTransparency 1
@float _OcclusionOffsetMeters 0.08
@float _TransitionSize 0.1
@include display_uv

// The map. Green says that an opaque object is here, and red how far it is hidden.
@pass
@fragment
uniform highp sampler2D _CameraDepthTexture;

void main() {
  float depth = texture(_CameraDepthTexture, vUv).r;
  float drawn = EyeDepth(depth);
  float real = texture(_CurrentDepthTexture, DisplayUv(vUv, _UvTopLeftRight, _UvBottomLeftRight)).r;
  float behind = drawn - real - _OcclusionOffsetMeters;
  float hidden = real > 0.0 ? clamp(behind / max(_TransitionSize * drawn, 1e-4), 0.0, 1.0) : 0.0;
  oColor = depth < 1.0 ? vec4(hidden, 1.0, 0.0, 1.0) : vec4(0.0);
}

// The picture. The blur weighs by green, so that it softens the coarse real edges and leaves no rim around an object.
@pass
@fragment
uniform sampler2D _OcclusionMapBlurred;
uniform sampler2D _BackgroundTexture;
uniform float _BlurSize;

vec2 MapAt(vec2 offset) { return texture(_OcclusionMapBlurred, vUv + offset * 0.5 * _BlurSize / uTargetSize).rg; }

void main() {
  oColor = MainTexel();
  vec2 sum = MapAt(vec2(0.0));
  if (sum.g < 0.5) return;
  sum += MapAt(vec2(0.9, 0.4)) + MapAt(vec2(-0.4, 0.9)) + MapAt(vec2(-0.9, -0.4)) + MapAt(vec2(0.4, -0.9));
  oColor = mix(oColor, texture(_BackgroundTexture, vUv), sum.r / sum.g * _OcclusionTransparency);
}
