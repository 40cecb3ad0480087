// The depth buffer of the camera that last published one, as it is: 0 on its near plane and 1 on its far plane.
@pass
@fragment
uniform highp sampler2D _CameraDepthTexture;

void main() { oColor = vec4(texture(_CameraDepthTexture, ScreenUv()).r); }
