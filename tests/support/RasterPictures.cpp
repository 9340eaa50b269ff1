// Every test program draws on raster pictures, as the program does once its backend is
// installed: pixels can be read back with Point. Tests of the model picture install none
// (SetPictureFactory(nullptr)) for their duration.
#include "platform/forms/Picture.h"
#include "platform/qt/RasterPicture.h"

namespace {
const bool installed = [] {
  SetPictureFactory(CreateRasterPicture);
  SetPictureLoader(LoadRasterPicture);
  return true;
}();
}  // namespace
