#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <thread>
#include <vector>

#include "app/main/host_console.h"
#include "app/tour.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace quorva::app {
namespace {

constexpr int kDefaultFrameRate = 60;

void RunUntilQuit(Player& player) {
  while (!player.QuitRequested()) {
    const auto start = std::chrono::steady_clock::now();
    player.RunFrame();
    const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kDefaultFrameRate;
    player.WaitForFrame(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(1.0 / rate)));
  }
}

/// A stop of the tour: the kind of content that it shows, and the nodes chosen in turn; the first is placed if it is
/// an animal, and the last sent as a sub node of that depth if one is given.
struct Stop {
  const char* kind;
  std::vector<const char*> nodes;
  bool animal = false;
  int lastDepth = 0;
  float seconds = 3;  ///< How long it is watched before the photo.
  float settle = 0;   ///< How long the first node is watched before the next is chosen, as a user waits for it to land.
  const char* subject = nullptr;  ///< The scene object that the photo must hold whole, if the phone must aim at it.
};

/// The depth at which a host sends the items of a content, such as its stickers.
constexpr int kSubNodeDepth = 5;

/// One node of each kind of sample content.
const Stop kStops[] = {
    {"pets", {"puppy", "puppy-red-sweater"}, true},
    {"zoo", {"elephant"}, true},
    {"face objects", {"party"}},
    {"mask sequence", {"animal-masks"}},
    {"masks", {"fox-mask"}},
    {"aquarium", {"aquarium"}},
    {"face video", {"astronaut"}},
    {"stickers", {"stickers", "sticker-moustache"}, false, kSubNodeDepth},
    {"previous life", {"previous-life", "previous-life-king"}},
    {"volumetric performers", {"dancer", "dancer-dance"}, false, 0, 3, 2, "4DP_Performer"},
    {"the house", {"dancer-house"}, false, 0, 3, 0, "House(Clone)"},
    {"giant animal", {"giant-cat"}, false, 0, 3, 0, "Giant(Clone)"},
    {"AR playback", {"playback"}},
    {"positioning", {"zuvuzo"}, false, 0, 3, 0, "Performer"},
    {"palace map", {"palace"}},
    {"trail", {"trail-ani"}, false, 0, 5},
    {"shooting game", {"trail-ufo"}},
    {"dog game", {"trail-dog"}},
};

constexpr float kVideoSeconds = 4;

/// Runs one step of the tour. A failure names the step, or what is wrong with the data folder: the likeliest cause,
/// which the player itself only logs.
void Visit(const char* step, const std::function<void()>& visit) {
  try {
    visit();
  } catch (...) {
    RequireWritable(PersistentDataPath());
    Fail("{}: {}", step, CurrentErrorText());
  }
}

void ShowAround(const Options& options) {
  Tour tour(options);
  // The bare room, from the front camera and then from the back one, which the contents stand in.
  Visit("room on the front camera", [&] {
    tour.Request("DefaultARCameraSpawn", "y", "OnCameraDirectionChanged");
    tour.Linger(1);
    std::cout << "Photo, room on the front camera: " << tour.TakePhoto() << std::endl;
  });
  Visit("room", [&] {
    tour.Request("DefaultARCameraSpawn", "n", "OnCameraDirectionChanged");
    tour.Linger(1);
    std::cout << "Photo, room: " << tour.TakePhoto() << std::endl;
  });
  for (const Stop& stop : kStops) {
    Visit(stop.kind, [&] {
      for (const char* node : stop.nodes) {
        if (node == stop.nodes.front() && stop.animal) {
          tour.Place(node);
        } else {
          if (node != stop.nodes.front()) tour.Linger(stop.settle);
          tour.Choose(node, node == stop.nodes.back() ? stop.lastDepth : 0);
        }
      }
      tour.Linger(stop.seconds);
      if (stop.subject) tour.Frame(stop.subject);
      std::cout << "Photo, " << stop.kind << ": " << tour.TakePhoto() << std::endl;
      if (stop.subject) std::cout << "Subject, " << stop.kind << ": " << Tour::Sighting(stop.subject) << std::endl;
      if (stop.animal && stop.nodes.size() > 1) {
        tour.Choose("puppy-ball");
        std::cout << "Video, " << stop.kind << ": " << tour.TakeVideo(kVideoSeconds) << std::endl;
      }
      tour.Leave();
    });
  }
}

void Run(const Options& options) {
  if (!options.help.empty()) {
    std::cout << options.help;
  } else if (options.host == HostKind::Console) {
    HostConsole console(std::cout);
    Player player(options);
    console.Serve(player, std::cin);
  } else if (options.headless) {
    ShowAround(options);
  } else {
    Player player(options);
    RunUntilQuit(player);
  }
}

}  // namespace
}  // namespace quorva::app

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // A host or a server that hangs up is an error to handle, not the end.
  try {
    quorva::app::Run(quorva::app::ParseOptions({argv + 1, argv + argc}));
    return 0;
  } catch (...) {
    std::cerr << "quorva: " << quorva::CurrentErrorText() << '\n';
    return 1;
  }
}
