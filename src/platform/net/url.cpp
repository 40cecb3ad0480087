/*
 * Checks http and https URLs and makes references absolute by working on the text alone. Split
 * cuts a URL into its origin and its path, and a text that it refuses counts as no URL at all.
 * ResolveHttpUrl picks the origin from the reference or the base, runs the path through Normalise
 * and puts the reference's own query and fragment back untouched.
 */
#include "platform/net/url.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace quorva {
namespace {

/// "http://host:port" and the rest, from the first "/" on.
struct SplitUrl {
  std::string origin;
  std::string path;  ///< Without query or fragment.
};

std::optional<SplitUrl> Split(std::string_view url) {
  std::string lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::size_t start = 0;
  if (lower.starts_with("http://")) {
    start = 7;
  } else if (lower.starts_with("https://")) {
    start = 8;
  } else {
    return std::nullopt;
  }
  const std::size_t pathStart = std::min(url.find_first_of("/?#", start), url.size());
  if (pathStart == start) return std::nullopt;
  const std::string_view host = url.substr(start, pathStart - start);
  if (host.find_first_of(" \t\r\n\\@") != std::string_view::npos) return std::nullopt;
  SplitUrl split{std::string(url.substr(0, pathStart)), "/"};
  if (pathStart < url.size() && url[pathStart] == '/') {
    split.path = std::string(url.substr(pathStart, url.find_first_of("?#", pathStart) - pathStart));
  }
  return split;
}

/// Takes "." and ".." out; ".." never climbs above the root.
std::string Normalise(std::string_view path) {
  // The path must start with "/", which is skipped. A path that ends in "/" yields an empty last
  // segment, and this keeps the final slash.
  std::vector<std::string_view> kept;
  std::size_t position = 1;
  while (position <= path.size()) {
    const std::size_t end = std::min(path.find('/', position), path.size());
    const std::string_view segment = path.substr(position, end - position);
    const bool last = end == path.size();
    if (segment == "..") {
      if (!kept.empty()) kept.pop_back();
      // A closing ".." or "." names a folder, so an empty segment stands in for it: "/a/b/.."
      // becomes "/a/", and "/.." becomes "/".
      if (last) kept.emplace_back();
    } else if (segment == ".") {
      if (last) kept.emplace_back();
    } else {
      kept.push_back(segment);
    }
    position = end + 1;
  }
  std::string result;
  for (const std::string_view segment : kept) result.append("/").append(segment);
  return result.empty() ? "/" : result;
}

}  // namespace

bool IsHttpUrl(std::string_view url) { return Split(url).has_value(); }

std::optional<std::string> ResolveHttpUrl(std::string_view base, std::string_view reference) {
  const std::optional<SplitUrl> from = Split(base);
  if (!from || reference.find_first_of(" \t\r\n") != std::string_view::npos) return std::nullopt;
  if (reference.starts_with("//")) return std::nullopt;  // Another host, with a scheme of the base's choosing.
  const std::size_t colon = reference.find(':');
  // A colon marks a scheme only ahead of any "/", "?" or "#": "data:x" is refused by Split, while
  // "a/b:c" is a plain path.
  if (colon != std::string_view::npos && colon < reference.find_first_of("/?#")) {
    // It names its own scheme.
    const std::optional<SplitUrl> absolute = Split(reference);
    if (!absolute) return std::nullopt;
    const std::string_view rest = reference.substr(absolute->origin.size());
    const std::size_t restQuery = std::min(rest.find_first_of("?#"), rest.size());
    const std::string_view restPath = rest.substr(0, restQuery);
    return absolute->origin + Normalise(restPath.empty() ? "/" : restPath) + std::string(rest.substr(restQuery));
  }
  const std::size_t queryStart = std::min(reference.find_first_of("?#"), reference.size());
  const std::string_view referencePath = reference.substr(0, queryStart);
  std::string path;
  if (referencePath.starts_with('/')) {
    path = referencePath;
  } else {
    // Cuts behind the last slash, which Split's paths always have: "c.png" against "/a/b.html"
    // gives "/a/c.png".
    path = from->path.substr(0, from->path.rfind('/') + 1);
    path += referencePath;
  }
  return from->origin + Normalise(path) + std::string(reference.substr(queryStart));
}

}  // namespace quorva
