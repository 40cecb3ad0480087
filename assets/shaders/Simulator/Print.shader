// A printed picture in the simulated room, matte, in daylight.
@texture _MainTex
@color _Light 1 1 1 1

@pass cull=Off
@fragment
void main() { oColor = vec4(MainTexel().rgb * _Light.rgb, 1.0); }
