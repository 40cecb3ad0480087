/*
 * Answers a product cloud's requests from a folder on disk, where each product is a subfolder with
 * a product.json. The constructor ties paths to handlers; the four under /api/app first pass a key
 * check, the others go straight to their handler. Handlers hold no state and read the disk anew
 * for each request, so an edited record shows in the next answer. Product queries share ReadRecord
 * and wrap their JSON with Result, while file routes answer with the file or a plain 404 status.
 */
#include "samples/cloud/content_cloud.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/reflect/json.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace quorva::samples {
namespace {

namespace fs = std::filesystem;

/// The cloud refuses in its answer's text, under status 200.
ServerAnswer Result(Json payload, const char* resultCode = "200") {
  // The code is set among the payload's own fields, so a payload must not use that name itself.
  payload.Set("resultCode", resultCode);
  return {.body = Json::Object({{"result", std::move(payload)}}).Dump()};
}

/// Null if there is no such product.
Json ReadRecord(const fs::path& products, const std::string& folder) {
  const fs::path file = products / folder / "product.json";
  // The name comes from a request, so it is tested first; the disk is not touched for a name that
  // fails.
  return IsSafePathComponent(folder) && fs::exists(file) ? Json::Parse(ReadTextFile(file)) : Json();
}

// Keeps the packages whose field equals one of the values exactly. The list may end up empty; the
// record is still returned.
Json WithPackagesWhere(Json record, const char* field, const std::vector<std::string>& values) {
  Json::Array packages = record["qelList"].AsArray();
  std::erase_if(packages,
                [&](const Json& package) { return std::ranges::count(values, package[field].AsString()) == 0; });
  record.Set("qelList", std::move(packages));
  return record;
}

// A folder named for the version wins over the product's general one: for id 7 and version 2 it
// reads "7@2", then "7". The filters apply to either record and add up, so a package must pass
// both. A known product without a matching package gives an empty list, not a 404.
ServerAnswer ProductInfo(const fs::path& products, const ServerRequest& request) {
  const std::string id = request.Param("id");
  const std::string version = request.Param("qelVer");
  const std::string osCodes = request.Param("qelOSCode");

  Json record = version.empty() ? Json() : ReadRecord(products, id + "@" + version);
  if (record.IsNull()) record = ReadRecord(products, id);
  if (record.IsNull()) return Result({}, "404");
  if (!version.empty()) record = WithPackagesWhere(record, "qelVer", {version});
  if (!osCodes.empty()) record = WithPackagesWhere(record, "qelOSCode", Split(osCodes, ","));
  return Result(record);
}

ServerAnswer ProductInfos(const fs::path& products, const ServerRequest& request) {
  Json::Array infoList;
  for (const std::string& id : request.Params("ids")) {
    const Json record = ReadRecord(products, id);
    // Unknown ids are left out without an error, so the list can be shorter than the request. Each
    // entry carries its id because position alone does not identify it.
    if (!record.IsNull()) infoList.push_back(Json::Object({{"id", id}, {"info", record}}));
  }
  return Result(Json::Object({{"infoList", infoList}}));
}

ServerAnswer Products(const fs::path& products, const ServerRequest& request) {
  // Positions count from 1 and both ends are included. A missing or unreadable number falls back
  // to the first ten.
  const int first = ParseNumber<int>(request.Param("firstIndex")).value_or(1);
  const int last = ParseNumber<int>(request.Param("lastIndex")).value_or(10);
  const std::string category = request.Param("categoryCode");

  Json::Array productList;
  int index = 0;
  for (const fs::path& folder : FoldersIn(products)) {
    const std::string id = folder.filename();
    // Version folders such as "7@2" are not products of their own. Folders without a product.json
    // give a null record and drop out as well.
    const Json record = Contains(id, "@") ? Json() : ReadRecord(products, id);
    if (record.IsNull() || !Contains(record["name"].AsString(), request.Param("keyword"))) continue;
    if (!category.empty() && record["categoryCode"].AsString() != category) continue;
    // Only products that passed the filters advance the index, so pages are cut from the matches:
    // 11 to 20 gives the eleventh to twentieth match. The increment must stay in the first
    // operand, which is evaluated for every match.
    if (++index < first || index > last) continue;
    Json row = Json::Object({{"id", id}});
    for (const char* field : {"name", "desc", "regDate", "pdTypeCode", "iconURL"}) row.Set(field, record[field]);
    productList.push_back(std::move(row));
  }
  return Result(Json::Object({{"productList", productList}}));
}

ServerAnswer ProductFile(const fs::path& products, const ServerRequest& request) {
  const std::string fileID = request.Param("fileID");
  const std::string fileSeq = request.Param("fileSeq");
  // Both values become parts of a path, so each must be a single plain component. The refusal is
  // an HTTP status here, since the caller expects a file and not JSON.
  if (!IsSafePathComponent(fileID) || !IsSafePathComponent(fileSeq)) return {.status = 404};
  return ServerAnswer::File(products / fileID / "files" / fileSeq);
}

// Builds a request that names every unversioned folder and hands it to ProductInfos, so the tree
// has the same form as that answer. Folders without a record are dropped there.
ServerAnswer MenuTree(const fs::path& products) {
  ServerRequest everything;
  for (const fs::path& folder : FoldersIn(products)) {
    if (!Contains(folder.filename().string(), "@")) everything.query.emplace("ids", folder.filename());
  }
  return ProductInfos(products, everything);
}

/// A volumetric capture, or a stream's playlist or segment: "/volumetric/<folder>/.../<file>" under
/// products/volumetric.
ServerAnswer VolumetricFile(const fs::path& products, const ServerRequest& request) {
  fs::path file = products / "volumetric";
  // Cutting off the prefix relies on the route: substr throws if the path is shorter than
  // "/volumetric/".
  const std::vector<std::string> parts = Split(request.path.substr(std::string_view("/volumetric/").size()), "/");
  for (const std::string& part : parts) {
    // One bad component refuses the whole path before any file is opened.
    if (!IsSafePathComponent(part)) return {.status = 404};
    file /= part;
  }
  ServerAnswer answer = ServerAnswer::File(file);
  if (request.path.ends_with(".m3u8")) answer.contentType = "application/vnd.apple.mpegurl";
  if (request.path.ends_with(".mp4")) answer.contentType = "video/mp4";
  return answer;
}

/// A product's list picture: "/thumbnails/<product id>.png" under products/thumbnails.
ServerAnswer Thumbnail(const fs::path& products, const ServerRequest& request) {
  const std::string name = request.path.substr(std::string_view("/thumbnails/").size());
  // The name must be one component, so pictures in subfolders cannot be reached.
  if (!IsSafePathComponent(name) || !name.ends_with(".png")) return {.status = 404};
  ServerAnswer answer = ServerAnswer::File(products / "thumbnails" / name);
  answer.contentType = "image/png";
  return answer;
}

/// The gallery of the content server, which here is empty.
ServerAnswer Gallery(const char* listName) {
  // Unlike Result, this puts the status in "result" and the data beside it in "dataSet", under the
  // list name that the route passes.
  const Json result = Json::Object({{"code", "ZDQ_0000"}, {"message", ""}});
  return {.body = Json::Object({{"result", result}, {"dataSet", Json::Object({{listName, Json::Array()}})}}).Dump()};
}

}  // namespace

ContentCloud::ContentCloud(fs::path products, std::string key) {
  const auto serve = [&](const char* path, auto answer) {
    // Copies the handler, key and folder into the route, which outlives the constructor's
    // parameters. An empty key turns the check off.
    Route(path, [=](const ServerRequest& request) {
      return key.empty() || request.Param("key") == key ? answer(products, request) : Result({}, "401");
    });
  };
  serve("/api/app/products.do", Products);
  serve("/api/app/product/info.do", ProductInfo);
  serve("/api/app/product/infos.do", ProductInfos);
  serve("/api/app/product/file.do", ProductFile);

  Route("/volumetric/*", [=](const ServerRequest& request) { return VolumetricFile(products, request); });
  Route("/thumbnails/*", [=](const ServerRequest& request) { return Thumbnail(products, request); });
  Route("/content/menuTreeQel", [=](const ServerRequest&) { return MenuTree(products); });
  Route("/content/resourceDownload",
        [=](const ServerRequest&) { return ServerAnswer::File(products / "global_text.csv"); });
  Route("/content/categoryFileCount", [](const ServerRequest&) { return Gallery("countList"); });
  Route("/content/getFileList", [](const ServerRequest&) { return Gallery("fileList"); });
}

// Puts this server's own address before a path that its volumetric route serves; other text comes
// back unchanged.
std::string ContentCloud::CompleteMetaInfo(const std::string& metaInfo) const {
  return metaInfo.starts_with("/volumetric/") ? Url() + metaInfo : metaInfo;
}

}  // namespace quorva::samples
