/*
 * Makes and loads pictures through two replaceable hooks in one program-wide record, whose setters
 * hand back the old hook so that a caller can restore it later.
 */
#include "platform/forms/Picture.h"

#include <cstdio>

#include "platform/forms/ModelPicture.h"
#include "platform/forms/RuntimeError.h"

namespace {

struct Pictures {
  PictureFactory factory;
  PictureLoader loader;
};
// Built on the first call, so hooks can be installed even during static initialisation in another
// file.
Pictures& P() {
  static Pictures p;
  return p;
}

}  // namespace

// --- creation --------------------------------------------------------------------------------

std::unique_ptr<Picture> CreatePicture(int widthPx, int heightPx) {
  if (P().factory) return P().factory(widthPx, heightPx);
  return std::make_unique<ModelPicture>(widthPx, heightPx);
}

PictureFactory SetPictureFactory(PictureFactory factory) {
  PictureFactory previous = std::move(P().factory);
  P().factory = std::move(factory);
  return previous;
}

PictureLoader SetPictureLoader(PictureLoader loader) {
  PictureLoader previous = std::move(P().loader);
  P().loader = std::move(loader);
  return previous;
}

std::unique_ptr<Picture> LoadPicture(const std::string& path) {
  // Probed first, so that a failed open is told apart from a file the loader turns down.
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw forms::RuntimeError(forms::RuntimeError::kFileNotFound, "File not found: " + path);
  std::fclose(f);
  std::unique_ptr<Picture> p = P().loader ? P().loader(path) : nullptr;
  if (!p) throw forms::RuntimeError(forms::RuntimeError::kInvalidPicture, "Invalid picture: " + path);
  return p;
}
