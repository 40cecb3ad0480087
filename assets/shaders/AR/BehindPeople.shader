// An unlit surface before which the people in the camera's picture stay visible. It needs ARCoreSegmentationRenderer.
@queue 3000
@texture _MainTex
@color _Color 1 1 1 1
@global texture _SegmentationMaskTexture 0
@global vector _SegmentationUvTopLeftRight 0 1 1 1
@global vector _SegmentationUvBottomLeftRight 0 0 1 0
@include display_uv

@pass blend=Alpha depthWrite=false
@fragment
void main() {
  vec2 uv = DisplayUv(ScreenUv(), _SegmentationUvTopLeftRight, _SegmentationUvBottomLeftRight);
  oColor = MainTexel() * _Color;
  oColor.a *= 1.0 - texture(_SegmentationMaskTexture, uv).a;
}
