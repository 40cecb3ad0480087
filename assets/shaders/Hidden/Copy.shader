@texture _MainTex

@pass
@fragment
void main() { oColor = MainTexel(); }
