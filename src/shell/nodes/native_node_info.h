#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "packages/model/api_answers.h"
#include "platform/assets/asset.h"

/// The nodes of the host's menu, as it sends them in JSON.
/// Plain values, read from the host's text and copied by whoever keeps them, and a data asset of one node.
namespace quorva::shell {

struct VopInfo {
  std::string vopName;  ///< Compared exactly.
  std::string vopTag;

  QUORVA_DESCRIBE(VopInfo, void, Fields(vopName, vopTag));
};

/// One package of a node.
struct QELDataset {
  const std::string& qelData() const { return qelId; }

  std::string qelName;
  std::string qelId;               ///< The product's id.
  std::string qelTag;              ///< "Main QEL" or "Preview QEL"; every object loaded from it carries this.
  std::vector<VopInfo> myVopList;  ///< The objects wanted; empty means all.
  std::optional<packages::ProductInfosData> pdInfo;  ///< To download from, unless a size check has given a record.

  QUORVA_DESCRIBE(QELDataset, void, Fields(qelName, qelId, qelTag, myVopList, pdInfo));
};

struct NativeNodeInfo {
  /// Completes the meta information of each node that the host selects, where the place that the player runs in
  /// knows more than the host: the local content cloud gives its streams its own address. None leaves it as it is.
  static inline std::function<std::string(const std::string& metaInfo)> CompleteMetaInfo;

  /// A node this deep, and not of a content's type, may be a sub node of the running content.
  static constexpr int kSubNodeDepth = 5;

  /// Whether its objects join those of the running content. Only "N", or nothing at all, means no.
  bool Overlaps() const { return isOverlap && *isOverlap != "N"; }
  bool IsStreamingVideo() const { return metaInfo.find(".m3u8") != std::string::npos; }

  int depth = 0;
  std::string id;
  std::string isChildDownload;
  std::string isDefault;
  std::string isLoadDefault;
  std::optional<std::string> isOverlap;
  std::string metaInfo;  ///< Handed to the content at its start.
  int order = 0;
  std::string parentId;
  std::string thumbnail;
  std::string title;
  std::vector<QELDataset> qelList;
  std::string type;  ///< For a main node, a key of the content table.
  std::string arMode;
  std::string camMode;    ///< "f" or "y" for the front camera.
  double updateSize = 0;  ///< In megabytes.

  QUORVA_DESCRIBE(NativeNodeInfo, void,
                  Fields(depth, id, isChildDownload, isDefault, isLoadDefault, isOverlap, metaInfo, order, parentId,
                         thumbnail, title, qelList, type, arMode, camMode, updateSize));
};

struct NativeNodeInfoDataset {
  std::vector<NativeNodeInfo> NodeDataset;

  QUORVA_DESCRIBE(NativeNodeInfoDataset, void, Fields(NodeDataset));
};

/// A node as authored data.
class ARContentNodeProperty final : public Asset {
 public:
  std::string nodeKey;
  std::string contentKey;
  std::string title;
  bool isLoadDefault = false;
  int depth = 1;
  std::vector<QELDataset> qelList;

  QUORVA_DESCRIBE(ARContentNodeProperty, Asset, Fields(nodeKey, contentKey, title, isLoadDefault, depth, qelList));
};

}  // namespace quorva::shell
