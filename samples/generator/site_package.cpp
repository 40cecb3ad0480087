/*
 * Builds the package of a sample site: templates, plan pictures, a video and the four objects that
 * refer to them. Placements are chosen in room coordinates, mostly from the boxes around the
 * simulator's furniture, and `Entry` takes each onto the mesh map through the anchor that
 * `MeshAnchorInRoom` computes. The objects name their templates and pictures by full path, so
 * those strings must match the keys under which the files are stored.
 */
#include "samples/generator/site_package.h"

#include <algorithm>

#include "platform/media/image.h"
#include "platform/reflect/json.h"
#include "platform/storage/files.h"
#include "positioning/client/coordinates.h"
#include "positioning/client/vps_main.h"
#include "samples/positioning/site.h"

namespace quorva::samples {
namespace {

using positioning::CoordinateUtils;
using positioning::Vector3d;

// The slash at the end is needed, since paths are made by plain joining.
constexpr const char* kFolder = "zuvuzo/";
// Shared by the plan, its background and the mask, so that they cover each other pixel for pixel.
constexpr int kMapSide = 512;
constexpr const char* kPerformerTake = "zuvuzo_performer";  ///< Pixels of the plan.

/// Where the mesh map's anchor comes to lie in the room when the service answers the room's own pose.
Pose MeshAnchorInRoom(const Site& site) {
  const auto& [meshPosition, meshRotation] = positioning::VPSMain::SiteOf(site.mapName);
  const glm::dquat c = site.Correction();
  const Quat r = Inverse(QuatXYZW(float(c.x), float(c.y), float(c.z), float(c.w)));
  const Vector3d device(site.origin.x, site.origin.y, site.origin.z);
  // The same as turning the difference of the two positions. It stays in doubles until the large
  // parts have cancelled; a float near 4,000,000 moves in steps of 0.25.
  const Vector3d position = r * meshPosition - r * device;
  return CoordinateUtils::ConvertToUnity({position.ToFloat(), r * meshRotation});
}

Json Vector(Vec3 v) { return Json::Array{Json(v.x), Json(v.y), Json(v.z)}; }

/// A placed object's entry: its pose in the room taken onto the mesh map; without a template for a video's object.
Json Entry(const Pose& anchor, const Pose& room, const std::string& prefab, const std::string& name) {
  // Chosen so that `anchor * local` gives `room` again: with an unturned anchor at (1, 0, 2), the
  // room's (3, 0, 2) becomes (2, 0, 0).
  const Pose local = anchor.Inverse() * room;
  Json entry = Json::Object({{"position", Vector(local.position)},
                             {"eulerAngles", Vector(EulerAngles(local.rotation))},
                             {"localScale", 1.0},
                             {"itemName", name},
                             {"memo", name}});
  // Without a template the key is left out, not set to an empty string.
  if (!prefab.empty()) entry.Set("objectPrefab", prefab);
  return entry;
}

/// The volumetric performer's entry: the player shows the take of that name, at its capture's scale, millimetres.
Json Performer(const Pose& anchor, const Pose& room) {
  Json entry = Entry(anchor, room, "", "Performer");
  entry.Set("matchVideoName", kPerformerTake);
  // Replaces the 1.0 from `Entry`: 1700 units of the capture become 1.7 m.
  entry.Set("localScale", 0.001);
  return entry;
}

// Starts inside out, so the first part sets both corners. A piece without parts stays that way,
// and its size is then negative.
struct Box {
  Vec3 min{1e9f}, max{-1e9f};
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
};

/// The box around a piece of furniture, from the simulator's own description of it.
Box Around(const Json& furniture, const std::string& piece) {
  Box box;
  for (const Json& part : furniture[piece].AsArray()) {
    const Json::Array& c = part["center"].AsArray();
    const Json::Array& s = part["size"].AsArray();
    const Vec3 center(c[0].AsDouble(), c[1].AsDouble(), c[2].AsDouble());
    // Sizes are full extents: a part centred at 1 with size 0.5 reaches from 0.75 to 1.25.
    const Vec3 half = Vec3(s[0].AsDouble(), s[1].AsDouble(), s[2].AsDouble()) * 0.5f;
    box.min = glm::min(box.min, center - half);
    box.max = glm::max(box.max, center + half);
  }
  return box;
}

Json Shape(const std::string& name, const std::string& mesh, Vec3 position, Vec3 scale, const std::string& color,
           const std::string& shader = "shaders/Lit") {
  return Json::Object(
      {{"name", name},
       {"position", Vector(position)},
       {"scale", Vector(scale)},
       {"components",
        Json::Array{Json::Object({{"$type", "MeshFilter"}, {"mesh", "builtin/" + mesh}}),
                    Json::Object(
                        {{"$type", "MeshRenderer"},
                         {"materials", Json::Array{Json::Object(
                                           {{"shader", shader}, {"colors", Json::Object({{"_Color", color}})}})}}})}}});
}

// The cube lies around the template's own origin and carries only the size, so its entry must
// place it at the same box's centre.
Json Occluder(const std::string& name, const Box& box) {
  return Json::Object({{"name", name}, {"children", Json::Array{Shape("Box", "cube", {}, box.Size(), "#FFFFFF")}}});
}

// Built upward from its origin, so an entry can put that origin right on a surface.
Json Lantern() {
  return Json::Object(
      {{"name", "Lantern"},
       {"children", Json::Array{Shape("Paper", "sphere", {0, 0.14f, 0}, {0.2f, 0.26f, 0.2f}, "#F4D58D"),
                                Shape("Cap", "cylinder", {0, 0.29f, 0}, {0.08f, 0.02f, 0.08f}, "#3B2A1E"),
                                Shape("Foot", "cylinder", {0, 0.01f, 0}, {0.1f, 0.01f, 0.1f}, "#3B2A1E")}}});
}

// Stands on its origin like the lantern: the foot, 0.06 high and centred at 0.03, begins at 0.
Json Signpost() {
  return Json::Object(
      {{"name", "Signpost"},
       {"children", Json::Array{Shape("Post", "cylinder", {0, 0.8f, 0}, {0.07f, 0.8f, 0.07f}, "#8B5A2B"),
                                Shape("Sign", "cube", {0.18f, 1.4f, 0}, {0.5f, 0.16f, 0.03f}, "#C68642"),
                                Shape("Foot", "cube", {0, 0.03f, 0}, {0.3f, 0.06f, 0.3f}, "#5C3A1E")}}});
}

// Gives no text, only the name and style of the label.
Json Label(const std::string& name, Vec2 size, Vec2 position, int fontSize) {
  return Json::Object(
      {{"name", name},
       {"components",
        Json::Array{
            Json::Object({{"$type", "RectTransform"},
                          {"sizeDelta", Json::Array{Json(size.x), Json(size.y)}},
                          {"anchoredPosition", Json::Array{Json(position.x), Json(position.y)}}}),
            Json::Object(
                {{"$type", "Text"}, {"fontSize", fontSize}, {"color", "#3B2A1E"}, {"alignment", "MiddleCenter"}})}}});
}

/// A board on the wall whose title and text the content fills in.
Json Billboard() {
  // In canvas units, which the canvas's scale of 0.001 turns into 0.8 by 0.3 m. From the centre,
  // the title spans 55 to 135 and the scroll view -135 to 35, so they neither overlap nor leave
  // the board's 150.
  const Json rect = Json::Object({{"$type", "RectTransform"}, {"sizeDelta", Json::Array{Json(800), Json(300)}}});
  const Json content = Json::Object(
      {{"name", "Scroll View"},
       {"components", Json::Array{Json::Object({{"$type", "RectTransform"},
                                                {"sizeDelta", Json::Array{Json(760), Json(170)}},
                                                {"anchoredPosition", Json::Array{Json(0), Json(-50)}}})}},
       {"children",
        Json::Array{Json::Object(
            {{"name", "Viewport"},
             {"components", Json::Array{Json::Object({{"$type", "RectTransform"}})}},
             {"children", Json::Array{Json::Object(
                              {{"name", "Content"},
                               {"components", Json::Array{Json::Object({{"$type", "RectTransform"}})}},
                               {"children", Json::Array{Label("billboard_text", {760, 170}, {0, 0}, 34)}}})}}})}}});
  // The board's anchors run from 0 to 1 with no extra size, which stretches it over the whole
  // canvas.
  const Json canvas = Json::Object(
      {{"name", "Canvas"},
       {"scale", Vector(Vec3(0.001f))},
       {"components", Json::Array{rect, Json::Object({{"$type", "Canvas"}, {"renderMode", "WorldSpace"}})}},
       {"children",
        Json::Array{
            Json::Object({{"name", "Board"},
                          {"components", Json::Array{Json::Object({{"$type", "RectTransform"},
                                                                   {"anchorMin", Json::Array{Json(0), Json(0)}},
                                                                   {"anchorMax", Json::Array{Json(1), Json(1)}},
                                                                   {"sizeDelta", Json::Array{Json(0), Json(0)}}}),
                                                     Json::Object({{"$type", "UiImage"}, {"color", "#F7EBD2"}})}}}),
            Label("billboard_title", {760, 80}, {0, 95}, 52), content}}});
  return Json::Object(
      {{"name", "Billboard"},
       {"children", Json::Array{Json::Object({{"name", "billboardMesh"}, {"children", Json::Array{canvas}}})}}});
}

/// The room's plan as seen from above, north up, at the site's own scale: the fixed matrix makes a metre 22.6 pixels.
Bytes Plan(const Site& site, const Json& furniture, const std::array<double, 9>& h, bool background) {
  Image image(kMapSide, kMapSide, background ? Pixel{236, 230, 218, 255} : Pixel{250, 248, 242, 255});
  // The background is a single colour and needs neither the site nor the matrix.
  if (background) return EncodePng(image);
  const auto pixel = [&](Vec3 room) {
    const glm::dvec3 utm = site.ToUtm(glm::dvec3(room));
    // The matrix is stored row by row; only its first two rows are used, which makes the map
    // affine.
    return glm::dvec2(h[0] * utm.x + h[1] * utm.y + h[2], h[3] * utm.x + h[4] * utm.y + h[5]);
  };
  // Goes over the pixels and asks where each lies in the room, so a box that is turned on the plan
  // is filled without gaps.
  const auto fill = [&](const Box& box, Pixel color) {
    for (int y = 0; y < kMapSide; ++y) {
      for (int x = 0; x < kMapSide; ++x) {
        // Back from the pixel to the room's floor, by inverting the plan's affine map at this site.
        const glm::dvec2 o = pixel(Vec3(0)), ex = pixel(Vec3(1, 0, 0)) - o, ez = pixel(Vec3(0, 0, 1)) - o;
        const double det = ex.x * ez.y - ex.y * ez.x;
        const glm::dvec2 d = glm::dvec2(x, y) - o;
        // Cramer's rule for `d = rx * ex + rz * ez`. With `ex` (20, 0), `ez` (0, -20) and `d` (40,
        // -60), `det` is -400, which gives 2 and 3.
        const double rx = (d.x * ez.y - d.y * ez.x) / det, rz = (ex.x * d.y - ex.y * d.x) / det;
        if (rx >= box.min.x && rx <= box.max.x && rz >= box.min.z && rz <= box.max.z) image.At(x, y) = color;
      }
    }
  };
  // Must come first, as each fill paints over the earlier ones.
  fill({{-2.5f, 0, -2.2f}, {2.5f, 0, 3.4f}}, {214, 186, 150, 255});  // The floor.
  fill(Around(furniture, "sofa"), {217, 143, 111, 255});
  fill(Around(furniture, "sideboard"), {169, 120, 78, 255});
  fill(Around(furniture, "table"), {190, 140, 95, 255});
  fill(Around(furniture, "plant"), {79, 148, 87, 255});
  return EncodePng(image);
}

Bytes Mask() {
  Image image(kMapSide, kMapSide);
  const float radius = kMapSide * 0.5f;
  for (int y = 0; y < kMapSide; ++y) {
    for (int x = 0; x < kMapSide; ++x) {
      // The half measures from the pixel's centre, so columns 0 and 511 both lie 255.5 from the
      // middle. The disc is clear and the corners are opaque white.
      const bool inside = Distance(Vec2(x, y) + 0.5f, Vec2(radius)) <= radius;
      image.At(x, y) = inside ? Pixel{255, 255, 255, 0} : Pixel{255, 255, 255, 255};
    }
  }
  return EncodePng(image);
}

void Add(Bundle::Files& files, const std::string& path, const Json& json) {
  const std::string text = json.Dump(2);
  files[kFolder + path] = Bytes(text.begin(), text.end());
}

// The data stays JSON here. `FilesOfObject` turns only a `VOPStringProperty`'s data into text, so
// the paths inside these objects are still found and their files gathered.
Json Property(const char* type, const char* tag, Json data) {
  return Json::Object({{"$type", type}, {"m_VOPTag", tag}, {"m_VOPData", std::move(data)}});
}

}  // namespace

// `art` must hold "art/performer/wave.mp4", because `at` throws otherwise.
Bundle::Files SitePackage(const Bundle::Files& art) {
  const Site site = Site::Sample();
  const Json furniture = Json::Parse(ReadTextFile(QUORVA_SIMULATOR_FURNITURE));
  const Pose anchor = MeshAnchorInRoom(site);
  // A `std::string`, because two C strings cannot be joined with `+`.
  const std::string folder = kFolder;
  Bundle::Files files;

  const Box sofa = Around(furniture, "sofa"), sideboard = Around(furniture, "sideboard");
  const Box table = Around(furniture, "table"), plant = Around(furniture, "plant");
  Add(files, "sofa_occluder.json", Occluder("SofaOccluder", sofa));
  Add(files, "sideboard_occluder.json", Occluder("SideboardOccluder", sideboard));
  Add(files, "lantern.json", Lantern());
  Add(files, "signpost.json", Signpost());
  Add(files, "billboard.json", Billboard());
  files[folder + "minimap.png"] = Plan(site, furniture, positioning::VPSMain::Utm2MiniMap(), false);
  files[folder + "minimap_bg.png"] = Plan(site, furniture, positioning::VPSMain::Utm2MiniMap(), true);
  files[folder + "minimap_mask.png"] = Mask();

  Add(files, "zuvuzo_meshes.vop.json",
      Property("TessikMeshMapVOPProperty", "TessikMeshMap",
               Json::Object({{"mapName", site.mapName},
                             {"occlusionMeshObjects",
                              Json::Array{Entry(anchor, {sofa.Center(), Quat()}, folder + "sofa_occluder.json", "Sofa"),
                                          Entry(anchor, {sideboard.Center(), Quat()},
                                                folder + "sideboard_occluder.json", "Sideboard")}}})));
  // The middle of the table's top, where the lantern's origin comes to stand.
  const Vec3 onTable(table.Center().x, table.max.y, table.Center().z);
  const Vec3 beside(plant.min.x - 0.3f, 0, plant.Center().z);        // On the floor, to the plant's left.
  const Vec3 behindSofa(sofa.min.x + 0.25f, 0, sofa.max.z + 0.02f);  // At the sofa's far arm, clear of the board.
  Add(files, "zuvuzo_objects.vop.json",
      Property("TessikObjectVOPProperty", "TessikARObject",
               Json::Object(
                   {{"mapName", site.mapName},
                    {"arObjects", Json::Array{Entry(anchor, {onTable, Quat()}, folder + "lantern.json", "Lantern"),
                                              Entry(anchor, {behindSofa, Quat()}, folder + "signpost.json", "Signpost"),
                                              Performer(anchor, {beside, Quat()})}}})));
  // The performer's take, a video object of the package: its file name is the name that the entry above matches.
  files[folder + kPerformerTake + ".mp4"] = art.at("art/performer/wave.mp4");
  // The height is that of the board's middle, so it spans 1.30 to 1.60 m, just past the sofa's far
  // side.
  Json board =
      Entry(anchor, {{sofa.Center().x + 0.3f, 1.45f, sofa.max.z + 0.01f}, Quat()}, folder + "billboard.json", "zuvuzo");
  Add(files, "zuvuzo_billboards.vop.json",
      Property("TessikBillboardVOPProperty", "TessikBillboard",
               Json::Object({{"mapName", site.mapName}, {"billBoardList", Json::Array{std::move(board)}}})));
  Add(files, "zuvuzo_minimap.vop.json",
      Property("TessikMinimapVOPProperty", "TessikMinimap",
               Json::Object({{"mapImage", folder + "minimap.png"},
                             {"mapBgImage", folder + "minimap_bg.png"},
                             {"mapMask", folder + "minimap_mask.png"}})));
  return files;
}

}  // namespace quorva::samples
