/*
 * Switches the overlay between searching and done: activation clears the done mark and runs the
 * animator, while success stops it, hides the point cloud and schedules the overlay's own hiding.
 */
#include "shell/widgets/tracking_ui.h"

namespace quorva::shell {

void TrackingUI::Set_TrackingActivate(bool on) {
  on ? animator->SetEnabled(true) : hiding_.Stop();
  TrackingDone->SetActive(false);
  Owner()->SetActive(on);
  ShowPointCloud(on);
}

void TrackingUI::Set_TrackingDone(bool on) {
  TrackingDone->SetActive(on);
  if (!on) return;
  ShowPointCloud(false);
  animator->SetEnabled(false);
  hiding_ = CallAfter(1, [object = Owner()] { object->SetActive(false); });
}

void TrackingUI::ShowPointCloud(bool shown) {
  if (isUsePointCloud && Pointcloud) Pointcloud->SetActive(shown);
}

}  // namespace quorva::shell
