#include "platform/render/ambient_probe.h"

namespace quorva {

AmbientProbe AmbientProbe::Gradient(Color sky, Color equator, Color ground) {
  const Vec3 up(sky.ToLinear().ToVec4());
  const Vec3 side(equator.ToLinear().ToVec4());
  const Vec3 down(ground.ToLinear().ToVec4());

  // The light is side + slope y + bend y^2, and on the unit sphere y^2 = 1/3 - (3z^2 - 1)/6 - (x^2 - y^2)/2.
  const Vec3 bend = (up + down) / 2.0f - side;
  AmbientProbe probe;
  probe.coefficients[0] = side + bend / 3.0f;
  probe.coefficients[1] = (up - down) / 2.0f;
  probe.coefficients[6] = -bend / 6.0f;
  probe.coefficients[8] = -bend / 2.0f;
  return probe;
}

Vec3 AmbientProbe::Evaluate(Vec3 n) const {
  const float terms[] = {1, n.y, n.z, n.x, n.x * n.y, n.y * n.z, 3 * n.z * n.z - 1, n.x * n.z, n.x * n.x - n.y * n.y};
  Vec3 sum;
  for (size_t i = 0; i < coefficients.size(); ++i) sum += coefficients[i] * terms[i];
  return sum;
}

}  // namespace quorva
