/*
 * Appends each group's landmarks to one shared list and renumbers the group's pairs to match their
 * place in it.
 */
#include "face/engine/n2_index_helper.h"

#include "face/engine/eigen_matrix.h"

namespace quorva::face {

void N2IndexHelper::AddLandmarks(const std::string& key, std::span<const int> landmarks, std::vector<int> n2S,
                                 std::vector<double> W) {
  LogAssert(W.size() == landmarks.size(), "there is one weight for each landmark");
  const int count = static_cast<int>(landmarks.size());
  // With ten landmarks already held, the pair 0, 2 becomes 10, 12. This needs the count from
  // before this group is added.
  for (int& index : n2S) index += landmark_acc_cnt;
  keyORder.push_back(key);
  offset[key] = {landmark_acc_cnt, count, std::move(n2S), std::move(W)};
  landIdxs.insert(landIdxs.end(), landmarks.begin(), landmarks.end());
  landmark_acc_cnt += count;
}

void N2IndexHelper::AddLandmarks(const std::string& key, std::span<const int> landmarks, std::vector<int> n2S,
                                 double weight) {
  AddLandmarks(key, landmarks, std::move(n2S), std::vector<double>(landmarks.size(), weight));
}

}  // namespace quorva::face
