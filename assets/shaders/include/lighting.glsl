// The scene's light at a fragment. All values here are linear.
uniform vec3 uSunDirection;  // Toward the light.
uniform vec3 uSunColor;
uniform vec4 uAmbient[9];  // Factors of 1, y, z, x, xy, yz, 3z^2 - 1, xz and x^2 - y^2 of the normal.

#ifdef LIGHT_COUNT
uniform vec4 uLightPosition[LIGHT_COUNT];  // w is 0 for a direction toward the light.
uniform vec4 uLightColor[LIGHT_COUNT];     // a is 1 / range^2.
uniform vec4 uLightCone[LIGHT_COUNT];      // dot(xyz, direction toward the light) + w is the cone's strength.
#endif

#ifdef REFLECTION
uniform samplerCube uReflection;
#endif

VARYING vec3 vAmbient;
// What is the same over a whole draw reaches the fragment stage flat: a software renderer fetches a uniform there for
// each pixel on its own, and a flat input once for each block of pixels.
flat VARYING vec3 vEyePosition;
flat VARYING vec3 vSunDirection;
flat VARYING vec3 vSunColor;

vec3 Ambient(vec3 n) {
  vec4 sum = uAmbient[0] + uAmbient[1] * n.y + uAmbient[2] * n.z + uAmbient[3] * n.x + uAmbient[4] * (n.x * n.y) +
             uAmbient[5] * (n.y * n.z) + uAmbient[6] * (3.0 * n.z * n.z - 1.0) + uAmbient[7] * (n.x * n.z) +
             uAmbient[8] * (n.x * n.x - n.y * n.y);
  return max(sum.rgb, 0.0);
}

// A surface's colours, and its roughness, from what its material gives. They are the same over a draw unless a texture
// or the vertex colours change them, and then a vertex stage can make them once and hand them on flat.
vec3 DiffuseOf(vec3 albedo, float metallic) { return albedo * (1.0 - metallic); }
vec3 SpecularOf(vec3 albedo, float metallic) { return mix(vec3(0.04), albedo, metallic); }
float RoughnessOf(float smoothness) { return max((1.0 - smoothness) * (1.0 - smoothness), 0.02); }

#ifdef VERTEX
@placesAsDrawn LitVertex
void LitVertex() {
  StandardVertex();
  vNormal *= inversesqrt(max(dot(vNormal, vNormal), 1e-30));
  vAmbient = Ambient(vNormal);
  vEyePosition = uCameraPosition;
  vSunDirection = uSunDirection;
  vSunColor = uSunColor;
}
#else
struct Surface {
  vec3 diffuse;
  vec3 specular;
  float smoothness;
  float roughness;
  vec3 normal;
  vec3 toEye;
};

/// From the surface's colours and finish as they are made above.
Surface MakeSurfaceOf(vec3 diffuse, vec3 specular, float smoothness, float roughness) {
  vec3 normal = vNormal * inversesqrt(max(dot(vNormal, vNormal), 1e-30));
  return Surface(diffuse, specular, smoothness, roughness, gl_FrontFacing ? normal : -normal,
                 normalize(vEyePosition - vPosition));
}

Surface MakeSurface(vec3 albedo, float metallic, float smoothness) {
  return MakeSurfaceOf(DiffuseOf(albedo, metallic), SpecularOf(albedo, metallic), smoothness,
                       RoughnessOf(smoothness));
}

// Lambert's diffuse term and a GGX highlight, whose visibility and Fresnel terms are folded into one divisor.
vec3 Reflected(Surface s, vec3 toLight) {
  vec3 halfway = normalize(toLight + s.toEye);
  float roughness = s.roughness;
  float nh = max(dot(s.normal, halfway), 0.0);
  float lh = dot(toLight, halfway);
  float d = nh * nh * (roughness * roughness - 1.0) + 1.0;
  float highlight = roughness * roughness / (d * d * max(lh * lh, 0.1) * (roughness * 4.0 + 2.0));
  return (s.diffuse + s.specular * highlight) * max(dot(s.normal, toLight), 0.0);
}

vec3 Shade(Surface s) {
#ifdef REFLECTION
  vec3 surroundings = ToLinear(textureLod(uReflection, reflect(-s.toEye, s.normal), (1.0 - s.smoothness) * 6.0).rgb);
#else
  vec3 surroundings = vAmbient;
#endif
  vec3 color = s.diffuse * vAmbient + s.specular * surroundings + vSunColor * Reflected(s, vSunDirection);
#ifdef LIGHT_COUNT
  for (int i = 0; i < LIGHT_COUNT; ++i) {
    vec3 offset = uLightPosition[i].xyz - vPosition * uLightPosition[i].w;
    vec3 toLight = normalize(offset);
    float falloff = max(1.0 - dot(offset, offset) * uLightColor[i].a, 0.0);
    float cone = clamp(dot(uLightCone[i].xyz, toLight) + uLightCone[i].w, 0.0, 1.0);
    color += uLightColor[i].rgb * (falloff * falloff * cone) * Reflected(s, toLight);
  }
#endif
  return color;
}
#endif
