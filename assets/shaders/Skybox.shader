// A gradient from the ground over the horizon to the sky.
@color _SkyColor 0.35 0.55 0.85 1
@color _HorizonColor 0.85 0.9 0.95 1
@color _GroundColor 0.4 0.38 0.36 1

@pass
@fragment
void main() {
  float height = normalize(vPosition - uCameraPosition).y;
  oColor = mix(_HorizonColor, height > 0.0 ? _SkyColor : _GroundColor, sqrt(abs(height)));
}
