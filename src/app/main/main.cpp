#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/main/host_console.h"
#include "app/tour.h"

namespace quorva::app {
namespace {

constexpr int kDefaultFrameRate = 60;

void RunUntilQuit(Player& player) {
  while (!player.QuitRequested()) {
    const auto start = std::chrono::steady_clock::now();
    player.RunFrame();
    const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kDefaultFrameRate;
    std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / rate));
  }
}

void ShowAround(const Options& options) {
  Tour tour(options);
  tour.Place("puppy");
  tour.Choose("puppy-red-sweater");
  tour.Choose("puppy-wave");
  tour.Linger(1.2f);
  const std::string photo = tour.TakePhoto();
  tour.Choose("puppy-ball");
  const std::string video = tour.TakeVideo(4);
  tour.Leave();
  std::cout << "Photo: " << photo << "\nVideo: " << video << '\n';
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
