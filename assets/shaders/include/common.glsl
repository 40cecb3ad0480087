// Precedes both stages of every pass.
precision highp float;

uniform mat4 uObjectToWorld;
uniform mat3 uNormalToWorld;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uDepthParams;  // The lower right 2 x 2 of the inverse projection behind _CameraDepthTexture.
uniform vec2 uTargetSize;   // Pixels.
uniform float uTime;        // Seconds.

// Textures, vertex colours, properties and targets all hold sRGB values. Light adds up only in linear ones.
// Both conversions are polynomial fits, true to half a level and much cheaper than pow on a software renderer.
vec3 ToLinear(vec3 c) {
  vec3 curve = c * (c * (c * (c * -0.109068 + 0.513772) + 0.566899) + 0.027306) + 0.001092;
  return mix(curve, c * (1.0 / 12.92), lessThan(c, vec3(0.04045)));
}

vec3 ToSrgb(vec3 c) {
  c = clamp(c, 0.0, 1.0);
  vec3 s = sqrt(c);
  vec3 curve = s * (s * (s * (s * -0.247568 + 0.710744) - 0.851488) + 1.423594) - 0.035282;
  return mix(curve, 12.92 * c, lessThan(c, vec3(0.0031308)));
}

// Metres in front of the camera, from a value of _CameraDepthTexture.
float EyeDepth(float depth) {
  float z = depth * 2.0 - 1.0;
  return -(uDepthParams.x * z + uDepthParams.y) / (uDepthParams.z * z + uDepthParams.w);
}

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aUv2;
#define VARYING out
#else
out vec4 oColor;
#define VARYING in
#endif

VARYING vec3 vPosition;  // World space.
VARYING vec3 vNormal;    // World space.
VARYING vec4 vColor;
VARYING vec2 vUv;  // Scaled and offset as _MainTex is.
VARYING vec2 vUv2;

#ifdef VERTEX
// A stage that calls it places each vertex where it is drawn, which lets the renderer leave out a part out of view.
@placesAsDrawn StandardVertex
void StandardVertex() {
  vec4 world = uObjectToWorld * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
  vPosition = world.xyz;
  vNormal = uNormalToWorld * aNormal;
  vColor = aColor;
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  vUv2 = aUv2;
}
#else
// The main texture at this fragment; white, at no cost, when there is none.
vec4 MainTexel() {
#ifdef HAS_MainTex
  return texture(_MainTex, vUv);
#else
  return vec4(1.0);
#endif
}

vec2 ScreenUv() { return gl_FragCoord.xy / uTargetSize; }
#endif
