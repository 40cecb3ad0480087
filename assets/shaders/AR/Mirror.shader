// For MirrorReflection: lays what is mirrored over a real surface, and leaves the rest of that as it is.
@queue 3000
@color _Color 1 1 1 0.5
@texture _ReflectionTex 0
@texture _ReflectionDepthTex

@pass blend=Alpha depthWrite=false
@fragment
void main() {
  float mirrored = texture(_ReflectionDepthTex, ScreenUv()).r < 0.999 ? 1.0 : 0.0;
  oColor = vec4(texture(_ReflectionTex, ScreenUv()).rgb, mirrored) * _Color;
}
