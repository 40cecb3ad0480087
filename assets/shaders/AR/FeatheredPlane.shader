// A veil over a detected plane, which fades out as the second UV's x goes from 1 to its least value on the edge.
@queue 2900
@color _Color 1 1 1 0.2
@float _ShortestUVMapping 2

@pass blend=Alpha cull=Off depthWrite=false
@fragment
void main() { oColor = vec4(_Color.rgb, _Color.a * (1.0 - smoothstep(1.0, _ShortestUVMapping, vUv2.x))); }
