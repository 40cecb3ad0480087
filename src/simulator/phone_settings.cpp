/*
 * Makes a checked copy of the settings from a JSON object of changes, and reads lists of pieces
 * from resources. `With` reads the changes into a copy, compares their keys with that copy written
 * back, then validates the whole; a failure at any step leaves the settings it was called on as
 * they were.
 */
#include "simulator/phone_settings.h"

#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/reflect/type_builder.h"

namespace quorva::simulator {
namespace {

/// A misspelt key would silently simulate something else, so unlike in an asset it is refused. `known` is what was
/// read, written back: a list in it has as many entries as the one given, each with all of its record's fields.
void RefuseUnknownKeys(const Json& given, const Json& known, const std::string& place) {
  // Checks keys, not values: where the two are not both objects or both arrays, the walk ends.
  if (given.IsObject() && known.IsObject()) {
    for (const auto& [key, value] : given.AsObject()) {
      // `place` carries the path so far, so a bad key `fov` under `camera` is named "camera.fov".
      if (!known.Find(key)) Fail("device: unknown key \"{}{}\"", place, key);
      RefuseUnknownKeys(value, known[key], place + key + ".");
    }
  } else if (given.IsArray() && known.IsArray()) {
    // Entries pair up by index, and the path leaves the index out: a bad key `siez` in any image
    // reads "images.siez".
    for (std::size_t i = 0; i < std::min(given.AsArray().size(), known.AsArray().size()); ++i) {
      RefuseUnknownKeys(given.AsArray()[i], known.AsArray()[i], place);
    }
  }
}

void Require(bool holds, std::string_view rule) {
  if (!holds) Fail("device: {}", rule);
}

template <class Key>
bool Rises(const std::vector<Key>& keys) {
  // Starting from 0 makes a first time of 0 fail. Times 0.5, 1, 1 fail at the third, since 1 is
  // not above 1; an empty list passes.
  float last = 0;
  return std::ranges::all_of(keys, [&](const Key& key) { return key.time > std::exchange(last, key.time); });
}

void Validate(const PhoneSettings& settings) {
  // Written as what must hold, so that a NaN, which fails every such comparison, is refused too.
  Require(settings.camera.fieldOfView >= 10 && settings.camera.fieldOfView <= 150,
          "camera.fieldOfView must lie between 10 and 150");
  Require(Rises(settings.camera.path), "the times of camera.path must rise from above 0");
  Require(Rises(settings.face.script), "the times of face.script must rise from above 0");
  Require(settings.light.intensity >= 0, "light.intensity must not be negative");
  Require(settings.planes.growth > 0 && settings.planes.reach > 0, "planes.growth and planes.reach must be positive");
  Require(settings.service.error == SessionStatus::None || IsError(settings.service.error),
          "service.error must be an error or None");
  const LocationSettings& location = settings.location;
  // Must come before the next rule, which indexes all three entries.
  Require(location.origin.size() == 3, "location.origin must be [latitude, longitude, altitude]");
  Require(
      std::abs(location.origin[0]) <= 90 && std::abs(location.origin[1]) <= 180 && std::isfinite(location.origin[2]),
      "location.origin must lie on the Earth");
  Require(std::isfinite(location.north), "location.north must be a number");
  Require(location.accuracy > 0 && location.accuracy < 1e5f, "location.accuracy must be positive");
  Require(location.noise >= 0 && location.noise < 1e5f, "location.noise must not be negative");
  Require(location.startDelay >= 0, "location.startDelay must not be negative");
  Require(location.status != LocationServiceStatus::Stopped, "location.status must be Running, Failed or Initializing");
  for (const Piece& piece : settings.room.obstacles) {
    // Every side must be above 0, so a flat obstacle is refused as well.
    Require(glm::all(glm::greaterThan(piece.size, Vec3(0))), "the size of an obstacle must be positive");
  }
  for (const PrintedImage& image : settings.images) {
    Require(image.size.x > 0 && image.size.y > 0, "the size of an image must be positive");
    if (!image.picture.empty()) Resources::Locate(image.picture);
  }
}

}  // namespace

PhoneSettings PhoneSettings::With(const Json& changes) const {
  Require(changes.IsObject(), "the settings must be a JSON object");
  // Keys that `changes` leaves out keep the values copied here.
  PhoneSettings changed = *this;
  ReadContext context;
  context.Reporting("device", [&] { ReadValue(changed, changes, context); });
  RefuseUnknownKeys(changes, Codec<PhoneSettings>::Write(changed), "");  // Not `*this`: its lists may be empty.
  Validate(changed);
  return changed;
}

std::vector<Piece> LoadPieces(std::string_view resource, std::string_view group) {
  std::vector<Piece> pieces;
  ReadContext context;
  context.Reporting(resource, [&] {
    const Json groups = Json::Parse(Resources::Require<TextAsset>(resource)->Text());
    for (const auto& [name, listed] : groups.AsObject()) {
      // A group name that matches nothing gives an empty list, not a failure.
      if (!group.empty() && name != group) continue;
      // Each piece starts from the defaults of `Piece`, so a key left out keeps its default, such
      // as a Box shape. Neither `RefuseUnknownKeys` nor `Validate` runs on these.
      for (const Json& piece : listed.AsArray()) ReadValue(pieces.emplace_back(), piece, context);
    }
  });
  return pieces;
}

}  // namespace quorva::simulator
