// A soft round shadow on the floor under the performer, drawn on a quad; _Color's alpha fades it (1 is the shadow
// at its full, soft depth).
@queue 2900
@color _Color 0 0 0 1

@pass blend=Alpha cull=Off depthWrite=false
@fragment
void main() {
  float r = length(vUv - vec2(0.5)) * 2.0;
  oColor = vec4(_Color.rgb, _Color.a * 0.8 * (1.0 - smoothstep(0.2, 1.0, r)));
}
