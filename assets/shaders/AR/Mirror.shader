// For MirrorReflection: lays what is mirrored over a real surface, and leaves the rest of that as it is.
@queue 3000
@color _Color 1 1 1 0.5
@texture _ReflectionTex 0
@texture _ReflectionDepthTex

@pass blend=Alpha depthWrite=false
@fragment
// Blends four texels by hand, so that the empty ones around an object thin its edge and do not darken it.
void main() {
  vec2 size = vec2(textureSize(_ReflectionTex, 0));
  vec2 at = ScreenUv() * size - 0.5;
  vec4 sum = vec4(0.0);
  for (int i = 0; i < 4; ++i) {
    vec2 texel = floor(at) + vec2(i % 2, i / 2);
    vec2 nearness = 1.0 - abs(at - texel);
    vec2 uv = (texel + 0.5) / size;
    float covered = texture(_ReflectionDepthTex, uv).r < 0.999 ? 1.0 : 0.0;
    sum += vec4(texture(_ReflectionTex, uv).rgb, 1.0) * (covered * nearness.x * nearness.y);
  }
  oColor = vec4(sum.rgb / max(sum.a, 1e-4), sum.a) * _Color;
}
