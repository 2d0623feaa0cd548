/*
 * Turns the text of command-line options into strings, numbers, sizes and points, keeps the list
 * of commands, and opens templates. The getters look an option up through All and parse its text
 * when asked, so a malformed number throws at that moment. An absent option yields the caller's
 * fallback, or an empty list.
 */
#include "sandbox/command.h"

#include "engine/base/text.h"

namespace dw::sandbox {
namespace {

template <class Number>
std::vector<Number> Numbers(const std::string& option, std::string_view text, char separator,
                            size_t count) {
  std::vector<Number> numbers;
  const std::vector<std::string_view> pieces = Split(text, separator);
  for (const std::string_view piece : pieces) {
    if (const auto number = ParseNumber<Number>(piece)) numbers.push_back(*number);
  }
  // Both counts matter: "1,x,3" with a count of 2 has three pieces but two numbers, so the second
  // test alone would let it pass.
  if (pieces.size() != count || numbers.size() != count) {
    throw Error("{}: '{}' is not {} number(s) parted by '{}'", option, text, count, separator);
  }
  return numbers;
}

}  // namespace

const std::vector<std::string>& Arguments::All(const std::string& name) const {
  // Static because the result is a reference and must outlive the call.
  static const std::vector<std::string> none;
  const auto found = values.find(name);
  return found == values.end() ? none : found->second;
}

std::string Arguments::Text(const std::string& name, std::string fallback) const {
  return Has(name) ? All(name).back() : fallback;
}

float Arguments::Number(const std::string& name, float fallback) const {
  return Has(name) ? Numbers<float>(name, Text(name), ',', 1)[0] : fallback;
}

IVec2 Arguments::Size(const std::string& name, IVec2 fallback) const {
  if (!Has(name)) return fallback;
  const std::vector<int> sides = Numbers<int>(name, Text(name), 'x', 2);
  return {sides[0], sides[1]};
}

std::vector<Vec3> Arguments::Points(const std::string& name) const {
  std::vector<Vec3> points;
  for (const std::string& text : All(name)) {
    const std::vector<float> parts = Numbers<float>(name, text, ',', 3);
    points.emplace_back(parts[0], parts[1], parts[2]);
  }
  return points;
}

// Built at the first call, since Registration constants in other files push to it during static
// initialisation, whose order across files isn't fixed.
std::vector<Command>& Commands() {
  static std::vector<Command> commands;
  return commands;
}

Template OpenTemplate(const std::string& path) {
  const std::filesystem::path file = std::filesystem::absolute(path);
  // What is no regular file goes on as a resource path. "a/b/horse.glb" becomes the name "horse"
  // in assets rooted at "a/b".
  if (!std::filesystem::is_regular_file(file)) return Template::Load(path);
  return Template::Load(file.stem().string(), FolderAssets(file.parent_path()));
}

}  // namespace dw::sandbox
