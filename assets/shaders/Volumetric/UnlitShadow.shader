// A volumetric capture as it was captured, whatever the light; its shadow is the blob beneath it.
@texture _MainTex
@color _Color 1 1 1 1

@pass
@fragment
void main() { oColor = vec4((MainTexel() * _Color).rgb, 1.0); }
