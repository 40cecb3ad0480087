// Unseen, but hides what lies behind it: the stand-in for a real head or wall.
@queue 1900

@pass colorWrite=false
@fragment
void main() { oColor = vec4(0.0); }
