#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "sandbox/command.h"

namespace dw::sandbox {

// Pictures in a grid, each with its label.
class ContactSheet {
 public:
  explicit ContactSheet(int columns) : columns_(columns) {}

  void Add(Image picture, const std::string& label = {});
  Image Compose() const;
  // To the file that "--out" names.
  void Save(const Arguments& arguments) const;

 private:
  int columns_;
  std::vector<Image> cells_;
};

}  // namespace dw::sandbox
