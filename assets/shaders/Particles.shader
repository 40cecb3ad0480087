// Particles and haze. A mid-grey tint is neutral, so that a tint can brighten too.
// Without a texture each quad is a soft disc; the keyword SQUARE fills it instead.
@queue 3000
@texture _MainTex
@color _TintColor 0.5 0.5 0.5 0.5

@pass blend=Alpha cull=Off depthWrite=false
@fragment
void main() {
  oColor = MainTexel() * vColor * _TintColor * 2.0;
#if !defined(HAS_MainTex) && !defined(SQUARE)
  oColor.a *= 1.0 - smoothstep(0.2, 0.5, distance(vUv, vec2(0.5)));
#endif
}
