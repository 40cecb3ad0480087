/*
 * Tests the volumetric capture format from the bytes of its box up to playlists: frames must come
 * back as written, damaged input must end in a FormatError, and segment addresses must resolve
 * within strict bounds. TestCapture supplies the content; MakeFile writes it to a file and finds
 * the box, so that tests can overwrite single fields. Most frames build on the one before, so the
 * decoding loops go in order and pass each mesh on to the next call.
 */
#include "platform/volumetric/volumetric_format.h"

#include <gmock/gmock.h>

#include <cstring>
#include <optional>
#include <utility>

#include "platform/media/media_decoder.h"
#include "platform/media/mp4_writer.h"
#include "platform/net/url.h"
#include "platform/storage/files.h"
#include "platform/volumetric/volumetric_capture.h"
#include "platform/volumetric/volumetric_stream.h"
#include "tests/platform/volumetric/capture_fixture.h"
#include "tests/support/temp_folder.h"

namespace quorva::test {
namespace {

using volumetric::FormatError;
using volumetric::FrameEntry;
using volumetric::FrameMesh;

// Positions and texture coordinates may lose a little in the encoding, indices may not. The counts
// are asserted first because the loop reads both meshes by the original's length.
void ExpectNear(const FrameMesh& decoded, const FrameMesh& original) {
  ASSERT_EQ(decoded.positions.size(), original.positions.size());
  EXPECT_EQ(decoded.indices, original.indices);
  for (std::size_t i = 0; i < original.positions.size(); ++i) {
    EXPECT_NEAR(glm::distance(decoded.positions[i], original.positions[i]), 0, 0.01f) << i;
    EXPECT_NEAR(glm::distance(decoded.uvs[i], original.uvs[i]), 0, 1e-4f) << i;
  }
}

TEST(VolumetricFormat, KeepsEachFrameAndMarksKeysAndRepeats) {
  volumetric::BoxBuilder builder;
  for (int frame = 0; frame < 8; ++frame) builder.Add(TestCapture::Mesh(frame), frame, frame * 333'333);
  const Bytes box = builder.Finish(8 * 333'333, 30, 64, 32);
  const volumetric::MeshTrack track = volumetric::ReadMeshTrack(box);

  // The maxima are those of the largest frames, 6 and 7, with two quads: 2 * 4 vertices and 2 * 6
  // indices.
  EXPECT_EQ(track.header.maxVertexCount, 8u);
  EXPECT_EQ(track.header.maxIndexCount, 12u);
  EXPECT_EQ(track.header.textureHeight, 32u);
  EXPECT_DOUBLE_EQ(track.header.bounds.max[0], 270);  // Frame 7's second quad.
  ASSERT_EQ(track.frames.size(), 8u);
  // Frame 0 and the grown frame 6 carry whole meshes; frame 3 repeats frame 2; the others carry positions.
  const std::vector<std::uint32_t> flags = {1, 0, 0, 2, 0, 0, 1, 0};
  std::optional<FrameMesh> last;
  for (std::size_t i = 0; i < track.frames.size(); ++i) {
    const FrameEntry& entry = track.frames[i];
    EXPECT_EQ(entry.flags, flags[i]) << i;
    EXPECT_EQ(entry.timeStamp, i * 333'333);
    // Frame 3 starts at 20 and not at 30, since it repeats frame 2.
    EXPECT_DOUBLE_EQ(entry.bounds.min[0], 10.0 * TestCapture::MovedFrame(static_cast<int>(i)));
    // The first call has no mesh to build on and passes null, which works because frame 0 is a
    // key. Later calls read the old mesh before the assignment replaces it.
    last = track.Decode(i, last ? &*last : nullptr);
    ExpectNear(*last, TestCapture::Mesh(static_cast<int>(i)));
  }
  // Frame 1 carries positions alone; without the mesh before it there are no indices to go with
  // them.
  EXPECT_THROW(track.Decode(1, nullptr), FormatError);
}

TEST(VolumetricFormat, ComputesNormalsTowardTheFront) {
  // Clockwise as seen from -z, where a left-handed camera looking along +z stands.
  const std::vector<glm::vec3> normals = volumetric::ComputeNormals(TestCapture::Mesh(0));
  for (const glm::vec3& normal : normals) EXPECT_NEAR(glm::distance(normal, glm::vec3(0, 0, -1)), 0, 1e-6f);
}

/// A whole file of ours and where its box starts.
struct File {
  Bytes bytes;
  // Offsets given to Put32 count from here, not from the start of the file.
  std::size_t box = 0;

  // Copied byte by byte because the field need not be aligned in the file. The caller keeps the
  // offset inside the bytes.
  void Put32(std::size_t at, std::uint32_t value) { std::memcpy(&bytes[box + at], &value, 4); }
};

File MakeFile(const TempFolder& folder) {
  File file{ReadFile(TestCapture::WriteFile(folder / "a.mp4", 8))};
  const volumetric::MeshTrack track = volumetric::ReadMeshTrack(file.bytes);
  // The box is the last thing in the file, so its start is found from the end: 32 bytes of size,
  // type and uuid, 92 of header, 84 for each of the 8 entries, then the mesh data. The 8 must
  // match the frame count written above.
  file.box = file.bytes.size() - (32 + 92 + 84 * 8 + track.data.size());
  return file;
}

// Offsets in the box: 16 size and type, 16 uuid, then the header: version 32, rate 36, duration 40, frame count 48,
// vertices 52, indices 56, width 60, height 64, bounds 68, data size 116; the first entry at 124.
TEST(VolumetricFormat, RefusesDamagedOrOversizedBoxesBeforeAllocating) {
  TempFolder folder;
  const File good = MakeFile(folder);
  // The untouched file opens, so each refusal below comes from its damage.
  ASSERT_NO_THROW(volumetric::CaptureFile(good.bytes));

  // Each case breaks one thing. Fields of the first entry are at 124 plus their offset in it, with
  // its flags at 124 + 68. A count of 9 is one more than the 8 frames, or the 8 vertices, that the
  // file has. Byte 8 of the box is the top of its 64-bit size, stored big-endian, and byte 20 lies
  // in the uuid, without which the box is not recognised.
  const std::vector<std::pair<std::string, std::function<void(File&)>>> damages = {
      {"cut in the box", [](File& f) { f.bytes.resize(f.bytes.size() - 7); }},
      {"cut in the header", [](File& f) { f.bytes.resize(f.box + 40); }},
      {"cut before it", [](File& f) { f.bytes.resize(f.box); }},
      {"another version", [](File& f) { f.Put32(32, 2); }},
      {"a billion frames", [](File& f) { f.Put32(48, 1'000'000'000); }},
      {"more frames than entries", [](File& f) { f.Put32(48, 9); }},
      {"huge vertex maximum", [](File& f) { f.Put32(52, 0xffff'fff0); }},
      {"huge index maximum", [](File& f) { f.Put32(56, 0x7fff'ffff); }},
      {"texture past the limit", [](File& f) { f.Put32(60, 8192); }},
      {"odd texture", [](File& f) { f.Put32(64, 33); }},
      {"entry past its maximum", [](File& f) { f.Put32(124 + 60, 9); }},
      {"entry outside the data", [](File& f) { f.Put32(124 + 72, 0x7000'0000); }},
      {"first frame no key", [](File& f) { f.Put32(124 + 68, 0); }},
      {"box size past the end", [](File& f) { f.bytes[f.box + 8] = 0x7f; }},
      {"no box at all", [](File& f) { f.bytes[f.box + 20] ^= 0xff; }},
  };
  for (const auto& [name, damage] : damages) {
    // A fresh copy for each case, so that damages do not add up.
    File file = good;
    damage(file);
    EXPECT_THROW(volumetric::CaptureFile(file.bytes), FormatError) << name;
  }
}

TEST(VolumetricFormat, SurvivesEveryFlippedByteOfItsMeshes) {
  TempFolder folder;
  const File good = MakeFile(folder);
  // Starts after the size and type, so the box is still found in its place and the damage falls on
  // the uuid, the header, the entries and the data.
  for (std::size_t at = good.box + 16; at < good.bytes.size(); ++at) {
    File file = good;
    // The mask changes with the position, so different bits are flipped from byte to byte.
    file.bytes[at] ^= static_cast<std::uint8_t>(0x5a + at);
    try {
      const volumetric::MeshTrack track = volumetric::ReadMeshTrack(file.bytes);
      std::optional<FrameMesh> last;
      for (std::size_t i = 0; i < track.frames.size(); ++i) {
        last = track.Decode(i, last ? &*last : nullptr);
        // Damage may go unnoticed and give another mesh, but an index must still point at a
        // vertex, since whatever draws the mesh relies on it. A FormatError is an equally good
        // end.
        for (const std::uint32_t index : last->indices) ASSERT_LT(index, last->positions.size());
      }
    } catch (const FormatError&) {
    }
  }
}

TEST(VolumetricFormat, TheSoundDecodedBesideTheOpenIsTheFilesOwn) {
  TempFolder folder;
  const Bytes bytes = ReadFile(TestCapture::WriteFile(folder / "tone.mp4", 30));
  { const volumetric::CaptureFile dropped(bytes); }  // Gone while its sound is still being decoded.
  const volumetric::CaptureFile file(bytes);
  ASSERT_TRUE(file.HasSound());
  // Asked for before SoundDecoded: the sound is decoded in the background, and once the track has
  // been handed out the decoding must be over.
  ASSERT_TRUE(file.SoundTrack());
  EXPECT_TRUE(file.SoundDecoded());
  EXPECT_EQ(file.SoundTrack()->samples, DecodeSound(bytes).samples);

  const volumetric::CaptureFile silent(ReadFile(TestCapture::WriteFile(folder / "silent.mp4", 30, false)));
  EXPECT_FALSE(silent.HasSound());
  EXPECT_FALSE(silent.SoundTrack());
}

TEST(VolumetricFormat, TheFirstDecoderStartsFromTheTrackThatTheCheckOpened) {
  TempFolder folder;
  const Bytes bytes = ReadFile(TestCapture::WriteFile(folder / "take.mp4", 30));
  // With true the file keeps the video track that its check opened, for one decoder to take; by
  // default it keeps none.
  const auto kept = std::make_shared<const volumetric::CaptureFile>(bytes, true);
  const auto plain = std::make_shared<const volumetric::CaptureFile>(bytes);
  EXPECT_FALSE(plain->TakeOpenedVideo());
  // The first decoder takes the kept track, a second one opens its own; each gives the same frames as the file's own.
  volumetric::FrameDecoder first(kept), second(kept), reference(plain);
  // The track can be taken once, and the first decoder already has it.
  EXPECT_FALSE(kept->TakeOpenedVideo());
  volumetric::DecodedFrame a, b, c;
  int count = 0;
  while (reference.Next(c, false)) {
    ASSERT_TRUE(first.Next(a, false)) << count;
    ASSERT_TRUE(second.Next(b, false)) << count;
    EXPECT_EQ(a.entry.frameId, c.entry.frameId);
    // Compares the pixels, not the pointers, since each decoder has its own memory.
    EXPECT_EQ(*a.texels, *c.texels) << count;
    EXPECT_EQ(*b.texels, *c.texels) << count;
    ++count;
  }
  // Guards against a reference that ends early, which would let the loop pass with little
  // compared.
  EXPECT_EQ(count, 30);
  EXPECT_FALSE(first.Next(a, false));
}

TEST(VolumetricFormat, ADecoderWritesEachFrameIntoMemoryThatEarlierFramesLetGo) {
  TempFolder folder;
  const auto file =
      std::make_shared<const volumetric::CaptureFile>(ReadFile(TestCapture::WriteFile(folder / "take.mp4", 12)));
  volumetric::FrameDecoder decoder(file);
  volumetric::DecodedFrame frame;
  volumetric::SpareMemory spare;
  std::optional<FrameMesh> last;
  std::uint64_t layout = 0;
  for (std::size_t i = 0; i < 12; ++i) {
    // Given back larger than the frame and written over, as the mesh that took a frame over gives it back.
    spare.GivePositions(std::vector<Vec3>(20, Vec3(-5)));
    spare.GiveNormals(std::vector<Vec3>(20, Vec3(-5)));
    ASSERT_TRUE(decoder.Next(frame, true, spare.One())) << i;
    // Decoded a second time straight from the mesh track, as the measure for what the decoder
    // wrote into the spare memory.
    last = file->Meshes().Decode(i, last ? &*last : nullptr);
    ExpectNear({frame.positions, frame.layout->uvs, frame.layout->indices}, *last);
    EXPECT_EQ(frame.normals, volumetric::ComputeNormals(*last)) << i;
    // Key frames 0 and 6 begin a layout; the frames after them share its memory.
    EXPECT_EQ(frame.layout->number != layout, i == 0 || i == 6) << i;
    // Read before Take empties the frame. The number starts at 0 above, so frame 0 must have
    // another number to count as a new layout.
    layout = frame.layout->number;
    spare.Take(frame);
    EXPECT_TRUE(frame.positions.empty());
  }
}

TEST(VolumetricFormat, AFrameFlaggedBothKeyAndRepeatNeedsTheFrameBefore) {
  TempFolder folder;
  File file = MakeFile(folder);
  // The first frame so, and the second a key frame, so that the index holds together.
  file.Put32(124 + 68, FrameEntry::kKey | FrameEntry::kRepeat);
  // One entry is 84 bytes long, so this is the flags field of the second frame.
  file.Put32(124 + 84 + 68, FrameEntry::kKey);
  // Opening succeeds, as the index alone gives no cause to refuse; the missing frame comes out
  // only when frame 0 is decoded, by the track or by a decoder.
  const auto capture = std::make_shared<const volumetric::CaptureFile>(file.bytes);
  EXPECT_THROW(capture->Meshes().Decode(0, nullptr), FormatError);
  volumetric::FrameDecoder decoder(capture);
  volumetric::DecodedFrame frame;
  EXPECT_THROW(decoder.Next(frame, false), FormatError);
}

TEST(VolumetricFormat, AFileWithoutOurBoxIsNotOurs) {
  TempFolder folder;
  {
    Mp4Writer writer(folder / "plain.mp4", {.width = 64, .height = 64}, Mp4Writer::WhenBehind::Wait);
    writer.CommitFrame(Image(64, 64), {});
    writer.Finish();
  }
  try {
    volumetric::CaptureFile file(ReadFile(folder / "plain.mp4"));
    // Reached only if the file was accepted.
    ADD_FAILURE();
  } catch (const FormatError& error) {
    // The kind sets an ordinary video apart from a damaged capture, which is a FormatError too.
    EXPECT_EQ(error.kind, FormatError::Kind::NotOurs);
  }
}

TEST(VolumetricStream, ResolvesSegmentsAgainstThePlaylistOnly) {
  // A relative reference starts from the playlist's folder, /v/dance/, and does not inherit the
  // token. Steps up stop at the root of the host. A full address passes unchanged if it is http or
  // https in upper or lower case; other schemes, an address that starts with two slashes and one
  // with a space give nothing.
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"a_0.mp4", "http://host:8/v/dance/a_0.mp4"},
      {"../b.mp4?x=1", "http://host:8/v/b.mp4?x=1"},
      {"/../../c.mp4", "http://host:8/c.mp4"},
      {"./d/./e.mp4", "http://host:8/v/dance/d/e.mp4"},
      {"https://cdn.example/f.mp4", "https://cdn.example/f.mp4"},
      {"HTTP://other/g.mp4", "HTTP://other/g.mp4"},
      {"file:///etc/passwd", std::nullopt},
      {"ftp://host/h.mp4", std::nullopt},
      {"//evil/i.mp4", std::nullopt},
      {"data:video/mp4;base64,AAAA", std::nullopt},
      {"j k.mp4", std::nullopt},
  };
  for (const auto& [reference, expected] : cases) {
    EXPECT_EQ(ResolveHttpUrl("http://host:8/v/dance/index.m3u8?token=1", reference), expected) << reference;
  }
  // The playlist's own address has to be http or https as well.
  EXPECT_EQ(ResolveHttpUrl("file:///x/index.m3u8", "a.mp4"), std::nullopt);
}

TEST(VolumetricStream, ReadsAMediaPlaylistAndRefusesTheRest) {
  // What our writer produces goes through our parser, so the two cannot drift apart unnoticed.
  const std::string written = volumetric::WritePlaylist({{"take_0.mp4", 2}, {"take_1.mp4", 1.5}});
  const volumetric::Playlist playlist = volumetric::ParsePlaylist(written, "https://h/s/take.m3u8");
  ASSERT_EQ(playlist.segments.size(), 2u);
  EXPECT_EQ(playlist.segments[1].url, "https://h/s/take_1.mp4");
  EXPECT_DOUBLE_EQ(playlist.segments[1].duration, 1.5);
  EXPECT_TRUE(playlist.ended);

  // Each text has one reason to be refused. The last has its header and end tag but no segment, so
  // an empty list is an error and not an empty stream.
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"no header", "#EXTINF:2,\na.mp4\n"},
      {"master", "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nlow.m3u8\n"},
      {"no duration", "#EXTM3U\na.mp4\n"},
      {"bad duration", "#EXTM3U\n#EXTINF:abc,\na.mp4\n"},
      {"negative duration", "#EXTM3U\n#EXTINF:-1,\na.mp4\n"},
      {"local file", "#EXTM3U\n#EXTINF:2,\nfile:///tmp/a.mp4\n"},
      {"encrypted", "#EXTM3U\n#EXT-X-KEY:METHOD=AES-128,URI=\"k\"\n#EXTINF:2,\na.mp4\n"},
      {"empty", "#EXTM3U\n#EXT-X-ENDLIST\n"},
  };
  for (const auto& [name, text] : refused) {
    EXPECT_THROW(volumetric::ParsePlaylist(text, "https://h/s/take.m3u8"), volumetric::PlaylistError) << name;
  }
}

TEST(VolumetricStream, NamesCacheEntriesByTheDigestOfTheWholeUrlInsideTheFolder) {
  const std::filesystem::path folder = "/cache/dance";
  const std::filesystem::path a = volumetric::CachePath(folder, "http://h/one/index_0.mp4");
  const std::filesystem::path b = volumetric::CachePath(folder, "http://h/two/index_0.mp4");
  const std::filesystem::path c = volumetric::CachePath(folder, "http://h/../../../etc/passwd");
  // Both addresses end in index_0.mp4; naming entries by the last part alone would let one stream
  // read the other's segment.
  EXPECT_NE(a, b);
  for (const auto& path : {a, b, c}) {
    EXPECT_EQ(path.parent_path(), folder);
    // The name is 64 hex digits, 256 bits, and the ending. It holds no slash and no part of the
    // address, so the steps up in the third one cannot lead out of the folder.
    EXPECT_THAT(path.filename().string(), testing::MatchesRegex("[0-9a-f]{64}\\.mp4"));
  }
}

}  // namespace
}  // namespace quorva::test
