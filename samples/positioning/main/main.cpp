/*
 * Hosts a PositioningServer in a process of its own, with options that replace the shared site and
 * script. A parent that holds the other end of standard input decides how long it lives, since
 * closing the pipe ends the loop and leaving the block destroys the server.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "samples/positioning/positioning_server.h"

// Serves the sample site until standard input ends, having printed the address that clients should use.
int main(int argc, char** argv) {
  CLI::App options("The positioning service of the simulated room, on a free loopback port.");
  std::string site, answers;
  options.add_option("--site", site, "The site file; the sample's by default")->check(CLI::ExistingFile);
  options.add_option("--answers", answers, "The script of answers; tracked, with high precision, by default")
      ->check(CLI::ExistingFile);
  CLI11_PARSE(options, argc, argv);

  try {
    using namespace quorva::samples;
    const PositioningServer server(site.empty() ? Site::Sample() : Site::Read(site),
                                   answers.empty() ? SampleAnswers() : ReadAnswers(answers));
    // std::endl flushes, so a client reading through a pipe gets the address before the process
    // settles down to wait.
    std::cout << server.Address() << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
