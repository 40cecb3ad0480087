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
vec3 ToLinear(vec3 c) { return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878); }

vec3 ToSrgb(vec3 c) {
  c = clamp(c, 0.0, 1.0);
  vec3 root2 = sqrt(c);
  vec3 root4 = sqrt(root2);
  vec3 curve = 0.662002687 * root2 + 0.684122060 * root4 - 0.323583601 * sqrt(root4) - 0.0225411470 * c;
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
