/*
 * Reads a script line by line and turns each line into calls on the driver. `RunStep` splits off
 * the first word, looks it up in `Steps` and hands over the rest of the line as one string, which
 * each step parses for itself. Parsers and steps signal bad input by throwing, and `RunScript`
 * adds the line to the message.
 */
#include "drive/script.h"

#include <cstdio>
#include <map>
#include <sstream>

#include "drive/autoplay.h"
#include "driver/driver.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/render/screen.h"
#include "engine/scene/application.h"

namespace drive {
namespace {

using engine::Vec2;

/// Empty unless the whole text is numbers.
std::vector<float> Numbers(const std::string& text) {
  std::vector<float> numbers;
  std::istringstream words(text);
  for (float number = 0; words >> number;) numbers.push_back(number);
  // Reading stops at the first word that is no number; only running out of text sets the end flag.
  // '3 4' gives two numbers, '3 tabs' gives none.
  return words.eof() ? numbers : std::vector<float>();
}

float Number(const std::string& text) {
  const std::vector<float> numbers = Numbers(text);
  if (numbers.size() != 1) throw std::invalid_argument("expected a number");
  return numbers.front();
}

/// A script counts pixels as a picture does, from the top.
std::vector<Vec2> Points(const std::string& text) {
  const std::vector<float> numbers = Numbers(text);
  if (numbers.empty() || numbers.size() % 2 != 0) throw std::invalid_argument("expected pairs of X and Y");
  std::vector<Vec2> points;
  // The engine's Y grows upward, so it is taken from the screen's height: on a screen 1000 high,
  // '10 200' becomes (10, 800).
  for (std::size_t i = 0; i < numbers.size(); i += 2)
    points.emplace_back(numbers[i], engine::Screen::Size().y - numbers[i + 1]);
  return points;
}

Vec2 PointOf(const std::string& target) {
  // Exactly two numbers are a point, used at once; anything else is a name, for which `AtRest`
  // waits until it can be tapped.
  return Numbers(target).size() == 2 ? Points(target).front() : driver::AtRest(target);
}

void Tap(const std::string& target) { driver::TapAt(PointOf(target)); }

/// The target, then how long the right button holds it.
void Hold(const std::string& argument) {
  // Splits at the last space, since the target may hold spaces itself: '10 200 1.5' holds the
  // point 10 200 for 1.5 seconds.
  const std::size_t last = argument.find_last_of(' ');
  if (last == std::string::npos) throw std::invalid_argument("expected a target and seconds");
  const float seconds = Number(argument.substr(last + 1));
  driver::PressRising(PointOf(argument.substr(0, last)));
  driver::Wait(seconds);
  driver::Release();
}

void PressKey(const std::string& name) {
  const auto key = engine::ParseEnum<engine::Key>(name);
  if (!key) throw std::invalid_argument("unknown key");
  driver::PressKey(*key);
}

using Argument = const std::string&;

const std::map<std::string, void (*)(Argument)> Steps = {
    {"wait", [](Argument seconds) { driver::Wait(Number(seconds)); }},
    {"until", [](Argument name) { driver::Until(name); }},
    {"tap", Tap},
    {"drag", [](Argument points) { driver::Drag(Points(points)); }},
    {"hold", Hold},
    {"key", PressKey},
    {"type", driver::Type},
    {"tree", [](Argument) { std::fputs(driver::Tree().c_str(), stdout); }},
    {"shot", [](Argument file) { driver::Shot(file); }},
    {"autoplay", [](Argument) { std::puts(Bot().Fight() ? "won" : "lost"); }},
    {"clock", [](Argument seconds) { engine::Clock::Advance(engine::TimeSpan::FromSeconds(Number(seconds))); }},
    {"pause", [](Argument) { engine::Application::SetPaused(true); }},
    {"resume", [](Argument) { engine::Application::SetPaused(false); }},
};

void RunStep(const std::string& line) {
  std::istringstream words(line);
  std::string verb;
  std::string argument;
  // Blank lines and comments do nothing, but `RunScript` still counts them, so its numbers match
  // the file.
  if (!(words >> verb) || verb.starts_with('#')) return;
  // A verb on its own leaves the argument empty.
  std::getline(words >> std::ws, argument);
  const auto step = Steps.find(verb);
  if (step == Steps.end()) throw std::invalid_argument("unknown step");
  step->second(argument);
}

}  // namespace

void RunScript(std::istream& script) {
  int number = 1;
  for (std::string line; std::getline(script, line); ++number) {
    try {
      RunStep(line);
    } catch (const std::exception& error) {
      // Rethrowing ends the script at its first failing step, as later steps build on the screen
      // that the earlier ones left.
      throw std::runtime_error(engine::Format("line {0}, '{1}': {2}", number, line, error.what()));
    }
  }
}

}  // namespace drive
