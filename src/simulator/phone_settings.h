#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/device/ar_service.h"
#include "platform/device/device.h"
#include "platform/reflect/json.h"

/// The device file, key for key; docs/device-file.md says what each means. Rotations are Euler angles.
namespace quorva::simulator {

struct PathKey {
  float time = 0;
  Vec3 position;
  Vec3 rotation;

  QUORVA_DESCRIBE(PathKey, void, Fields(time, position, rotation));
};

struct CameraSettings {
  Vec3 position{0, 1.2f, 0};
  Vec3 rotation{38.66f, 0, 0};  ///< Toward the floor 1.5 m ahead.
  float fieldOfView = 68;
  std::vector<PathKey> path;
  bool loop = false;

  QUORVA_DESCRIBE(CameraSettings, void, Fields(position, rotation, fieldOfView, path, loop));
};

QUORVA_ENUM(Shape, Box, Cushion, Ball, Drum);

/// One solid of the room's furnishing.
struct Piece {
  Bounds Box() const { return {center, size}; }
  bool operator==(const Piece&) const = default;

  Shape shape = Shape::Box;
  Vec3 center;
  Vec3 size{0.4f};
  Vec3 rotation;  ///< Only for the eye: a turned piece is no obstacle.
  Color color{0.76f, 0.6f, 0.42f};
  bool glows = false;
  bool plane = false;

  QUORVA_DESCRIBE(Piece, void, Fields(shape, center, size, rotation, color, glows, plane));
};

struct RoomSettings {
  bool operator==(const RoomSettings&) const = default;

  bool furnished = true;
  std::vector<Piece> obstacles;

  QUORVA_DESCRIBE(RoomSettings, void, Fields(furnished, obstacles));
};

struct LightSettings {
  float intensity = 1;
  Color color = Color::White();

  QUORVA_DESCRIBE(LightSettings, void, Fields(intensity, color));
};

struct PlaneSettings {
  bool findable = true;
  float delay = 0.5f;
  float growth = 1.5f;
  float reach = 1.5f;

  QUORVA_DESCRIBE(PlaneSettings, void, Fields(findable, delay, growth, reach));
};

struct PrintedImage {
  Pose Placement() const { return {position, Euler(rotation)}; }

  std::string name;
  Vec3 position{0, 0, 1.5f};
  Vec3 rotation;
  Vec2 size{0.3f};
  bool covered = false;
  std::string picture;  ///< A picture among the resources, printed on it; none: a pattern made from its name.

  QUORVA_DESCRIBE(PrintedImage, void, Fields(name, position, rotation, size, covered, picture));
};

struct HostedAnchor {
  std::string id;
  Vec3 position{0, 0, 1.5f};
  Vec3 rotation;
  CloudServiceResponse response = CloudServiceResponse::Success;

  QUORVA_DESCRIBE(HostedAnchor, void, Fields(id, position, rotation, response));
};

using Expression = OrderedMap<std::string, float>;

/// A look of the user's. A key without `position`, `rotation` or `present` keeps those of the key before it.
struct ExpressionKey {
  float time = 0;
  Expression expression;
  std::optional<Vec3> position;
  std::optional<Vec3> rotation;
  std::optional<bool> present;  ///< Holds from the key's time on; the head's pose and the expression blend.

  QUORVA_DESCRIBE(ExpressionKey, void, Fields(time, expression, position, rotation, present));
};

struct FaceSettings {
  bool present = true;
  Vec3 position{0, 0, 0.42f};
  Vec3 rotation;
  Expression expression;
  std::vector<ExpressionKey> script;
  bool loop = false;

  QUORVA_DESCRIBE(FaceSettings, void, Fields(present, position, rotation, expression, script, loop));
};

struct ServiceSettings {
  ServiceAvailability availability = ServiceAvailability::SupportedInstalled;
  InstallationStatus installation = InstallationStatus::Success;
  FeatureModuleStatus lipEyeModule = FeatureModuleStatus::SupportedInstalled;
  SessionStatus error = SessionStatus::None;
  SegmentationStatus segmentation = SegmentationStatus::Success;
  bool tracking = true;
  float startDelay = 0.1f;
  float answerDelay = 0.1f;

  QUORVA_DESCRIBE(ServiceSettings, void,
                  Fields(availability, installation, lipEyeModule, error, segmentation, tracking, startDelay,
                         answerDelay));
};

QUORVA_ENUM(Consent, Granted, GrantedWhenAsked, Denied);

struct PermissionSettings {
  Consent camera = Consent::Granted;
  Consent microphone = Consent::Granted;
  Consent location = Consent::Granted;  ///< Fine and coarse alike.

  QUORVA_DESCRIBE(PermissionSettings, void, Fields(camera, microphone, location));
};

/// Where the room lies on the Earth, and what the location receiver makes of it.
struct LocationSettings {
  bool operator==(const LocationSettings&) const = default;

  std::vector<double> origin{37.5, 127.0, 30};  ///< Latitude, longitude and altitude of the room's origin.
  float north = 0;                              ///< Degrees clockwise from true north, of the room's +z.
  float accuracy = 4;                           ///< Metres, as each fix states it.
  float noise = 0;                              ///< Metres: the standard deviation of each fix's error.
  bool enabled = true;                          ///< The user's switch.
  float startDelay = 1;                         ///< Seconds from a start to the first fix.
  LocationServiceStatus status = LocationServiceStatus::Running;  ///< Where the start leads.

  QUORVA_DESCRIBE(LocationSettings, void, Fields(origin, north, accuracy, noise, enabled, startDelay, status));
};

struct MicrophoneSettings {
  bool present = true;
  float frequency = 220;
  float volume = 0.02f;

  QUORVA_DESCRIBE(MicrophoneSettings, void, Fields(present, frequency, volume));
};

/// What happens once, and is then forgotten.
struct Incidents {
  std::optional<TrackingState> anchors;
  Vec3 shiftAnchors;
  bool mergePlanes = false;

  QUORVA_DESCRIBE(Incidents, void, Fields(anchors, shiftAnchors, mergePlanes));
};

/// What the sample positioning service answers: the names of the protocol's enumerations, an offset of the answered
/// poses in metres east, north and up, a delay in seconds and a fault ("unavailable", "noFilter", "empty",
/// "unparsable").
struct PositioningSettings {
  std::string status = "eTRACKED";
  std::string precision = "eHIGH";
  std::string poseError = "OK";
  std::vector<double> offset;
  float delay = 0;
  std::string fault;

  QUORVA_DESCRIBE(PositioningSettings, void, Fields(status, precision, poseError, offset, delay, fault));
};

struct PhoneSettings {
  /// These with the keys that `changes` has. Throws one line for an unknown key or a bad value.
  PhoneSettings With(const Json& changes) const;

  CameraSettings camera;
  RoomSettings room;
  LightSettings light;
  PlaneSettings planes;
  std::vector<PrintedImage> images;
  std::vector<HostedAnchor> cloudAnchors;
  FaceSettings face;
  ServiceSettings service;
  PermissionSettings permissions;
  MicrophoneSettings microphone;
  LocationSettings location;
  PositioningSettings positioning;
  bool gyroscope = true;
  bool compass = true;
  std::optional<ScreenOrientation> orientation;
  Incidents now;

  QUORVA_DESCRIBE(PhoneSettings, void,
                  Fields(camera, room, light, planes, images, cloudAnchors, face, service, permissions, microphone,
                         location, positioning, gyroscope, compass, orientation, now));
};

/// The pieces that a resource lists, in groups whose names are for the reader: all of them, or the named group's.
std::vector<Piece> LoadPieces(std::string_view resource, std::string_view group = {});

}  // namespace quorva::simulator
