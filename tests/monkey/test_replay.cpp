// Replay is exact: every scenario, played twice with the same seed, prints the same state after
// every command and writes byte-identical shots; the state does not depend on the window scale.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> scenarios() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(std::string(LIRA_TEST_DIR) + "/scenarios"))
    if (e.path().extension() == ".txt") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::string read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The seed a script names on its first line ("# seed: 7"), as the suite plays it; 1 otherwise.
int seed_of(const std::string& text) {
  const std::string tag = "# seed: ";
  if (text.compare(0, tag.size(), tag) != 0) return 1;
  return std::atoi(text.c_str() + tag.size());
}

// The scenario a script goes on from ("# after: NAME" on one of its first three lines), as the
// suite plays it; "" for none.
std::string after_of(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  const std::string tag = "# after: ";
  for (int i = 0; i < 3 && std::getline(in, line); ++i)
    if (line.compare(0, tag.size(), tag) == 0) return line.substr(tag.size());
  return "";
}

struct Replay : ::testing::TestWithParam<std::string> {
  std::string dir = ::testing::TempDir() + "lira_replay_" + GetParam() + "_" + std::to_string(::getpid());
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // The scenario with a dump after every command and a shot every 25 commands and at the end;
  // shots go to the folder named by the run.
  std::string instrumented(const std::string& run) {
    std::istringstream in(read(std::string(LIRA_TEST_DIR) + "/scenarios/" + GetParam() + ".txt"));
    std::ostringstream out;
    std::string line;
    int commands = 0;
    fs::create_directories(dir + "/" + run);
    while (std::getline(in, line)) {
      out << line << "\n";
      const auto text = line.substr(0, line.find('#'));
      if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
      if (text.find("quit") != std::string::npos) break;
      out << "dump\n";
      if (++commands % 25 == 0) out << "shot " << dir << "/" << run << "/" << commands << ".png\n";
    }
    out << "shot " << dir << "/" << run << "/end.png\n";
    const std::string path = dir + "/" + run + ".txt";
    std::ofstream(path) << out.str();
    return path;
  }

  // The dumps printed by one run.
  std::string play(const std::string& run, int scale) {
    const std::string script = instrumented(run), out = dir + "/" + run + ".out";
    // Each run saves into a folder of its own, as ctest gives every scenario one.
    const std::string data = dir + "/" + run + "_data";
    const std::string text = read(std::string(LIRA_TEST_DIR) + "/scenarios/" + GetParam() + ".txt");
    fs::remove_all(data);
    const auto lira = [&](int seed, const std::string& path, const std::string& to) {
      const std::string cmd = "XDG_DATA_HOME=" + data + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                              std::string(LIRA_BINARY_DIR) + "/src/app/lira --headless --seed " +
                              std::to_string(seed) + " --scale " + std::to_string(scale) + " --script " + path +
                              " >" + to + " 2>/dev/null";
      return std::system(cmd.c_str());
    };
    // What the scenario goes on from leaves the player's files first.
    if (const std::string before = after_of(text); !before.empty()) {
      const std::string path = std::string(LIRA_TEST_DIR) + "/scenarios/" + before + ".txt";
      const int rc = lira(seed_of(read(path)), path, "/dev/null");
      EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << before << ", before " << GetParam();
    }
    const int rc = lira(seed_of(text), script, out);
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << GetParam() << " at scale " << scale;
    return read(out);
  }

  std::vector<std::string> shots(const std::string& run) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir + "/" + run)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_P(Replay, SameSeedSameStateAndPixels) {
  const std::string a = play("a", 1), b = play("b", 1);
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  const auto names = shots("a");
  ASSERT_FALSE(names.empty());
  ASSERT_EQ(names, shots("b"));
  for (const auto& n : names)
    EXPECT_TRUE(read(dir + "/a/" + n) == read(dir + "/b/" + n)) << GetParam() << ": shot " << n << " differs";
}

// At scale 4 a headless frame costs some twenty times more, so two scenarios stand for all: the
// one through every kind of room change and the one with the most input.
using ReplayAtScale = Replay;
TEST_P(ReplayAtScale, SameStateAtScaleOneAndFour) { EXPECT_EQ(play("small", 1), play("big", 4)); }

INSTANTIATE_TEST_SUITE_P(Scenarios, Replay, ::testing::ValuesIn(scenarios()),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Scenarios, ReplayAtScale, ::testing::Values("frame_rooms", "casa_prologo"),
                         [](const auto& info) { return info.param; });

}  // namespace
