#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

namespace quorva::face {

/// Named groups of landmarks, numbered on from each other.
/// The engine holds two, filled as it is made and kept unchanged for its life.
class N2IndexHelper final {
 public:
  struct Item {
    int startn = 0;  ///< The number of the group's first landmark.
    int cnt = 0;
    std::vector<int> n2idxs;  ///< Its pairs, as landmark numbers.
    std::vector<double> w;    ///< A weight for each landmark.
  };

  /// `n2S` counts from the group's first landmark. A key used again names the new group; the old landmarks stay.
  void AddLandmarks(const std::string& key, std::span<const int> landmarks, std::vector<int> n2S,
                    std::vector<double> W);
  void AddLandmarks(const std::string& key, std::span<const int> landmarks, std::vector<int> n2S, double weight);

  std::map<std::string, Item> offset;
  std::vector<std::string> keyORder;
  std::vector<int> landIdxs;  ///< The vertex number of each landmark.
  int landmark_acc_cnt = 0;
};

}  // namespace quorva::face
