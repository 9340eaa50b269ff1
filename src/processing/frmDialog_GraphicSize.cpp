#include "processing/frmDialog_GraphicSize.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/QuietGuard.h"

frmDialog_GraphicSize::frmDialog_GraphicSize()
    : forms::Form("frmDialog_GraphicSize"),
      Frame1(Add<forms::Frame>("Frame1")),
      CancelButton(Add<forms::CommandButton>("CancelButton")) {
  Caption("Graphic Size");
  BorderStyle(3);
  ShowInTaskbar(false);
  Move(0, 0, 1812, 2544);
  Frame1.Caption("Graphic size");
  Frame1.Move(120, 60, 1335, 1560);
  static const char* const kCaptions[] = {"Very small", "Small", "Medium", "Large (def.)", "Very Large"};
  for (int i = 0; i < 5; ++i) {
    auto& b = Add<forms::OptionButton>("OptGraphicSize", i);
    b.Container(&Frame1);
    b.Caption(kCaptions[i]);
    b.Move(120, 240 + i * 255, 1155, 255);
    b.Click = [this, i] {
      if (!bLoading) Apply(i);
    };
    OptGraphicSize[static_cast<std::size_t>(i)] = &b;
  }
  CancelButton.Caption("Close");
  CancelButton.Cancel(true);
  CancelButton.Move(240, 1680, 1095, 255);
  CancelButton.Click = [this] { UnloadForm(); };
  Load = [this] { Form_Load(); };
  Unload = [this](int&) { FormUnload(); };
}

void frmDialog_GraphicSize::Form_Load() {
  forms::QuietGuard quiet(bLoading);
  OptGraphicSize[3]->Value(true);
}
