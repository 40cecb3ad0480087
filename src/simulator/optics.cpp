/*
 * Produces the simulated camera's readings: screen picture, sensor luminance, depth, person mask
 * and light estimate. Expose fixes the pose that the camera images are made from. Costly results
 * are kept with the view or world revision they belong to and are made again when that changes.
 * Prepare and PrepareLuminance do drawing ahead of demand; an asynchronous luminance read started
 * there is collected by a later call of PrepareLuminance or Luminance.
 */
#include "simulator/optics.h"

#include <span>

#include "platform/base/screen.h"

namespace quorva::simulator {
namespace {

constexpr int kDepthSide = 160;  // Pixels along the screen's longer side.
constexpr int kMaskSide = 256;
constexpr Color kCeiling{0.72f, 0.72f, 0.74f};
constexpr Color kWalls{0.6f, 0.58f, 0.55f};
constexpr Color kFloor{0.48f, 0.41f, 0.33f};

/// The sensor's luminance of a colour, as a camera's Y plane has it.
std::uint8_t LuminanceOf(const Pixel& pixel) {
  // The weights add up to 256, so the shift keeps the range: white gives 255 and pure green 149.
  return static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
}

/// The same view, in fewer pixels.
Lens Reduced(const Lens& lens, int longerSide, float fieldOfView) {
  // A 1080 by 1920 screen reduced to 160 becomes 90 by 160. The field of view spans the longer
  // side, so the same angle still fits the smaller image.
  const float scale = float(longerSide) / float(std::max(lens.size.x, lens.size.y));
  return {lens.pose, glm::max(Vec2i(glm::round(Vec2(lens.size) * scale)), 1), fieldOfView};
}

AssetRef<Cubemap> Surroundings(Color light) {
  const auto side = [&](Color color) {
    const Color32 lit = Color32::From(color * light);
    return Image(4, 4, {lit.r, lit.g, lit.b, 255});
  };
  // In cubemap order the two y faces, up and down, come third and fourth.
  return MakeAsset<Cubemap>(
      std::array{side(kWalls), side(kWalls), side(kCeiling), side(kFloor), side(kWalls), side(kWalls)});
}

}  // namespace

void Optics::Open(CameraDirection direction, const DeviceCameraConfig& config) {
  direction_ = direction;
  config_ = config;
}

// Holds the pose still for the readings that follow, so they agree with one another even if the
// phone moves on. For the front camera only the yaw is kept, turned half round: 30 becomes 210.
void Optics::Expose() {
  pose_ = world_.PhonePose();
  // The user holds the phone up to look into it.
  if (FacesUser()) pose_.rotation = Euler(0, EulerAngles(pose_.rotation).y + 180, 0);
  exposed_ = true;
}

Lens Optics::ScreenLens() const {
  return {pose_, {Screen::Width(), Screen::Height()}, world_.Settings().camera.fieldOfView};
}

Lens Optics::SensorLens(const Pose& view, Vec2i size) const {
  // A pure rotation, applied in the view's own axes: the sensor stays where the view is, and its
  // image lies a quarter turn from the phone's upright.
  const Pose onItsSide{{}, world_.ScreenToPhone() * Euler(0, 0, -90)};
  return {view * onItsSide, size, world_.Settings().camera.fieldOfView};
}

User* Optics::VisibleUser() const { return FacesUser() && world_.GetUser().IsPresent() ? &world_.GetUser() : nullptr; }

AssetRef<Texture> Optics::Picture() {
  // Draws at most once per exposure; further calls return the same texture.
  if (std::exchange(exposed_, false)) picture_ = world_.GetPainter().Picture(ScreenLens(), VisibleUser());
  return picture_;
}

void Optics::Prepare() {
  if (preparedRevision_ == world_.Revision()) return;
  // Without a painter, this call only asks for one. The revision stays unmarked, so a later call
  // does the drawing.
  if (!world_.HasPainter()) {
    world_.GetPainter();
    return;
  }
  preparedRevision_ = world_.Revision();
  // The result is dropped, and the pending exposure is left for Picture to use.
  world_.GetPainter().Picture(
      {world_.PhonePose(), {Screen::Width(), Screen::Height()}, world_.Settings().camera.fieldOfView}, nullptr);
}

// The view and the revision together are the key for stored luminance: a change in either makes it
// stale.
std::pair<Lens, int> Optics::RoomSeen() const { return {SensorLens(pose_, config_.imageSize), world_.Revision()}; }

void Optics::TakeReadLuminance(const std::pair<Lens, int>& shows) {
  // A read that failed is done but has no plane, so it is not taken and Luminance draws for
  // itself.
  if (!read_ || !read_->done || read_->of != shows || !read_->plane) return;
  luminance_ = read_->plane;
  luminanceOf_ = shows;
  readTarget_ = nullptr;
}

void Optics::PrepareLuminance() {
  if (FacesUser()) return;
  const std::pair shows = RoomSeen();
  // A phone on the move would be drawn for nothing: only once it is where it was a frame ago.
  if (std::exchange(stillAt_, shows) != shows) return;
  TakeReadLuminance(shows);
  // Nothing to start if this view is stored or was already tried, or while another read is still
  // running. So one read at a time uses the target.
  if (luminanceOf_ == shows || (read_ && read_->of == shows) || (read_ && !read_->done)) return;

  const Vec2i size = config_.imageSize;
  if (!readTarget_ || readTarget_->Size() != size) readTarget_ = RenderTexture::GetTemporary(size.x, size.y);
  world_.GetPainter().DrawRoom(readTarget_, shows.first);
  read_ = std::make_shared<LuminanceRead>(LuminanceRead{.of = shows});
  // The callback shares the read record and copies the size instead of using this object, so it
  // can finish after the record here has been replaced.
  readTarget_->ReadRowsAsync([read = read_, size](PixelRows rows) {
    // Set before the checks, so that a failed read does not block those of other views.
    read->done = true;
    if (!rows.top || rows.width != size.x || rows.height != size.y) return;
    const Shared<LuminanceImage> plane = MakeShared<LuminanceImage>(size.x, size.y);
    plane->pixels.resize(std::size_t(size.x) * size.y);
    std::uint8_t* to = plane->pixels.data();
    const auto* row = reinterpret_cast<const std::byte*>(rows.top);
    // Rows are stepped by their stride in bytes, which may be more than the pixels take up.
    for (int y = 0; y < size.y; ++y, row += rows.stride) {
      for (const Pixel& pixel : std::span(reinterpret_cast<const Pixel*>(row), std::size_t(size.x))) {
        *to++ = LuminanceOf(pixel);
      }
    }
    read->plane = plane;
  });
}

Shared<LuminanceImage> Optics::Luminance() {
  const Vec2i size = config_.imageSize;
  User* const user = VisibleUser();
  // The room alone looks the same from the same place until the world changes, as the screen's picture does.
  const std::pair shows = RoomSeen();
  const Lens& lens = shows.first;
  // A finished read shows the room alone, so it is of no use while the user is in view.
  if (!user) TakeReadLuminance(shows);
  if (!user && luminanceOf_ == shows) return luminance_;
  const AssetRef<RenderTexture> target = RenderTexture::GetTemporary(size.x, size.y);
  world_.GetPainter().DrawRoom(target, lens);
  // The user is placed relative to the camera, hence the lens at the identity pose; the room was
  // drawn from the real one.
  if (user) world_.GetPainter().DrawUser(target, SensorLens({}, size), *user);

  const Image image = target->ReadPixels();
  const Shared<LuminanceImage> plane = MakeShared<LuminanceImage>(size.x, size.y);
  plane->pixels.reserve(image.Pixels().size());
  for (const Pixel pixel : image.Pixels()) {
    plane->pixels.push_back(LuminanceOf(pixel));
  }
  luminance_ = plane;
  // A plane with the user in it gets no key, so the next call draws afresh.
  luminanceOf_ = user ? std::nullopt : std::optional(shows);
  return plane;
}

void Optics::ReadDepth(Texture2D& depth) {
  const Lens lens = Reduced(ScreenLens(), kDepthSide, world_.Settings().camera.fieldOfView);
  // The rays are cast again only if the lens or the world has changed; the texture is filled on
  // each call.
  if (const std::pair now(lens, world_.Revision()); std::exchange(depthOf_, now) != now) depth_ = MeasureDepth(lens);
  const ByteView bytes(reinterpret_cast<const std::uint8_t*>(depth_.data()), depth_.size() * sizeof(float));
  depth.SetData(lens.size.x, lens.size.y, TextureFormat::RFloat, bytes);
}

std::vector<float> Optics::MeasureDepth(const Lens& lens) const {
  const Room& room = world_.GetRoom();
  const Vec3 forward = lens.pose.Forward();
  std::vector<float> metres;
  for (int y = 0; y < lens.size.y; ++y) {
    for (int x = 0; x < lens.size.x; ++x) {
      // The half aims at the pixel's middle. Viewports start at the bottom, so the rows run
      // upwards.
      const Ray ray = lens.RayThrough((Vec2(x, y) + 0.5f) / Vec2(lens.size));
      const std::optional<Room::Hit> hit = room.Raycast(ray);
      // Depth along the viewing axis, not along the ray: a wall squarely 2 m ahead reads 2 at the
      // edges as well. A miss reads 0.
      metres.push_back(hit ? hit->distance * Dot(ray.direction, forward) : 0);
    }
  }
  return metres;
}

void Optics::ReadPersonMask(Texture2D& mask) {
  Lens lens = Reduced(ScreenLens(), kMaskSide, world_.Settings().camera.fieldOfView);
  lens.pose = {};
  Bytes alpha(static_cast<std::size_t>(lens.size.x * lens.size.y));
  if (User* const user = VisibleUser()) {
    const AssetRef<RenderTexture> target = RenderTexture::GetTemporary(lens.size.x, lens.size.y);
    // Only the user is drawn on this target, and the alpha becomes the mask, so earlier content
    // must go.
    target->Clear();
    world_.GetPainter().DrawUser(target, lens, *user);
    Image image = target->ReadPixels();
    image.FlipVertically();
    std::ranges::transform(image.Pixels(), alpha.begin(), &Pixel::a);
  }
  mask.SetData(lens.size.x, lens.size.y, TextureFormat::Alpha8, alpha);
}

LightEstimate Optics::EstimateLight(LightEstimationMode mode) {
  if (mode == LightEstimationMode::Disabled) return {};
  // The revision is recorded before the mode is compared, so a change of mode alone also leads to
  // a new estimate.
  if (std::exchange(lightRevision_, world_.Revision()) == world_.Revision() && light_.mode == mode) return light_;

  const LightSettings& settings = world_.Settings().light;
  // Scaling the colour may scale its alpha as well, so that is set back to 1.
  const Color light = (settings.color * settings.intensity).WithAlpha(1);
  // The right side is built in full before the assignment, so it can still read the old timestamp.
  // Taking at least one more than that keeps timestamps rising even if the clock has not moved.
  light_ = {.valid = true,
            .mode = mode,
            .timestamp = std::max<std::int64_t>(std::llround(Time::Unscaled() * 1e9), light_.timestamp + 1),
            .pixelIntensity = LightEstimate::kMiddleGray * settings.intensity,
            .colorCorrection = settings.color};
  if (mode == LightEstimationMode::AmbientIntensity) return light_;
  light_.ambientProbe = AmbientProbe::Gradient(kCeiling * light, kWalls * light, kFloor * light);
  if (mode == LightEstimationMode::EnvironmentalHDRWithReflections) light_.reflection = Surroundings(light);
  return light_;
}

}  // namespace quorva::simulator
