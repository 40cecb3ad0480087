/*
 * Turns printed images in view into tracked records, matched by name against the database. Search
 * adds newly seen prints, then refreshes the known ones and drops those the database no longer
 * lists. A found image that goes out of sight is kept at its last pose.
 */
#include "simulator/image_finder.h"

namespace quorva::simulator {
namespace {

// A null database lists nothing, so Search then stops and drops all found images.
bool Lists(const AssetRef<ImageDatabase>& database, const std::string& name) {
  return database && std::ranges::count(database->images, name, &ReferenceImage::name) > 0;
}

bool IsVisible(const PrintedImage& print, const Room& room, const Lens& lens) {
  const Vec3 eye = lens.pose.position;
  // The print's up axis is its face normal: a positive product puts the eye in front of it. Only
  // the centre is tested for framing and sight.
  return !print.covered && Dot(print.Placement().Up(), eye - print.position) > 0 && lens.Frames(print.position) &&
         room.InSight(eye, print.position);
}

}  // namespace

void ImageFinder::Search(const Room& room, const Lens& lens, const AssetRef<ImageDatabase>& database) {
  const auto seenAs = [&](const std::string& name) -> const PrintedImage* {
    const auto print = std::ranges::find(prints_, name, &PrintedImage::name);
    return print != prints_.end() && IsVisible(*print, room, lens) ? &*print : nullptr;
  };
  for (const PrintedImage& print : prints_) {
    // One record per name, even if several prints share it.
    const bool known = std::ranges::any_of(found_, [&](const auto& image) { return image->name == print.name; });
    if (known || !Lists(database, print.name) || !seenAs(print.name)) continue;
    found_.emplace_back(ledger_.Add<AugmentedImage>(print.Placement()))->name = print.name;
  }
  std::erase_if(found_, [&](const Shared<AugmentedImage>& image) {
    const bool listed = Lists(database, image->name);
    ledger_.SetState(*image, listed ? TrackingState::Tracking : TrackingState::Stopped);
    if (listed) Update(*image, seenAs(image->name));
    return !listed;
  });
}

void ImageFinder::Update(AugmentedImage& image, const PrintedImage* seen) const {
  const auto method = seen ? ImageTrackingMethod::FullTracking : ImageTrackingMethod::LastKnownPose;
  // The exchange comes first so that the method is stored in either case. A seen image is touched
  // on each call, an unseen one only when it drops out of sight.
  if (std::exchange(image.trackingMethod, method) != method || seen) ledger_.Touch(image);
  if (!seen) return;
  image.centerPose = seen->Placement();
  image.size = seen->size;
}

}  // namespace quorva::simulator
