// A command of the sandbox is one file in commands/ that defines a constant Registration.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/template.h"

namespace dw::sandbox {

// What was given on the command line. Malformed numbers throw an Error that names the option.
class Arguments {
 public:
  bool Has(const std::string& name) const { return !All(name).empty(); }
  // An option may be given more than once. The other calls take its last value.
  const std::vector<std::string>& All(const std::string& name) const;
  std::string Text(const std::string& name, std::string fallback = {}) const;
  float Number(const std::string& name, float fallback) const;
  IVec2 Size(const std::string& name, IVec2 fallback) const;  // "WxH"
  std::vector<Vec3> Points(const std::string& name) const;    // each "x,y,z"

  std::map<std::string, std::vector<std::string>> values;
};

struct Option {
  std::string name;  // "--name" is optional; a bare name is required, and given by position
  std::string help;
  bool isFlag = false;
};

// Every command also has "--out", the picture to write, and "--bundle", zips to mount first.
struct Command {
  std::string name;
  std::string help;
  std::vector<Option> options;
  void (*run)(const Arguments& arguments);
};

std::vector<Command>& Commands();

struct Registration {
  explicit Registration(Command command) { Commands().push_back(std::move(command)); }
};

// A constant of this type makes components known to the sandbox's scenes.
template <class... Types>
struct TrialComponents {
  TrialComponents() { RegisterComponents<Types...>(); }
};

// By resource path, or from a .glb or .json file anywhere on disk.
Template OpenTemplate(const std::string& path);

}  // namespace dw::sandbox
