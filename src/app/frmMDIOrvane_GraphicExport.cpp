// The file name of every graphic export: built from the data file and a label, in a subfolder
// named like the data file when the option asks for it, confirmed in one Save-As dialog.
#include <cctype>
#include <filesystem>
#include <system_error>

#include "app/frmMDIOrvane.h"
#include "platform/services/Services.h"

namespace {
const char* const kFourFormats =
    "BMP raster image (*.bmp)|*.bmp|EPS Postscript Graphics (*.eps)|*.eps|"
    "DXF Autocad Graphics (*.dxf)|*.dxf|SVG Vector Graphics (*.svg)|*.svg|";
const char* const kTwoFormats = "BMP raster image (*.bmp)|*.bmp|SVG Vector Graphics (*.svg)|*.svg|";

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A label made of user texts (identifiers) becomes safe inside a file name.
std::string SafeLabel(const std::string& label) { return cOrvaneFileName::SafeFileName(label); }

// The name without a graphic extension: only ".bmp", ".eps", ".dxf" or ".svg" are taken off,
// so "_Subset1.0" and "_Subset1.5" stay apart.
std::string WithoutGraphicExtension(const std::string& name) {
  if (name.size() >= 4) {
    const std::string ext = Lower(name.substr(name.size() - 4));
    if (ext == ".bmp" || ext == ".eps" || ext == ".dxf" || ext == ".svg") return name.substr(0, name.size() - 4);
  }
  return name;
}
}  // namespace

std::string frmMDIOrvane::FileNameForGraphicExport(const std::string& strCurrentFile,
                                                   const std::string& strLabel, bool bWithCdl,
                                                   bool bSeries) {
  std::string base;
  if (GeneralOptions.FilesInSubdirectory) {
    const std::string subfolder = oFileName.GetFilePath(strCurrentFile) + oFileName.GetFileName(strCurrentFile);
    std::error_code ec;
    if (!std::filesystem::is_directory(subfolder, ec)) std::filesystem::create_directories(subfolder, ec);
    base = subfolder + "/" + oFileName.GetFileName(strCurrentFile);
  } else {
    base = oFileName.GetFilePathName(strCurrentFile);
  }
  const std::string proposed = base + SafeLabel(strLabel);
  if (strGraphicExtension.empty()) strGraphicExtension = "bmp";
  if (!bWithCdl) return proposed + ".bmp";

  const bool four = !strLabel.empty();
  CommonDialog& cdl = cdlOrvane_;
  const std::string folder = oFileName.GetFilePath(proposed);
  const std::string folderNoSlash = folder.empty() ? folder : folder.substr(0, folder.size() - 1);
  cdl.InitDir(folder.empty() || folderNoSlash == ProgramFolder() ? strDefaultFilePath : strCurrentFilePath);
  cdl.DialogTitle("Save selected graphic(s) As");
  cdl.Filter(four ? kFourFormats : kTwoFormats);
  cdl.DefaultExt(strGraphicExtension);
  if (!proposed.empty()) {
    cdl.FileName(proposed);
    const std::string ext = Lower(strGraphicExtension);
    if (four) {
      const char* list[] = {"bmp", "eps", "dxf", "svg"};
      for (int i = 0; i < 4; ++i)
        if (ext == list[i]) cdl.FilterIndex(i + 1);
    } else if (ext == "bmp") {
      cdl.FilterIndex(1);
    } else if (ext == "svg") {
      cdl.FilterIndex(2);
    }
  }
  cdl.CancelError(false);
  cdl.FileName(WithoutGraphicExtension(cdl.FileName()));
  // Replacing an existing file is asked first, by the dialog about the file chosen; a series asks
  // about the files it writes itself.
  cdl.Flags(bSeries ? vb::cdlOFNHideReadOnly : vb::cdlOFNOverwritePrompt | vb::cdlOFNHideReadOnly);
  if (!cdl.ShowSave()) return "";
  const char* const fourExt[] = {".bmp", ".eps", ".dxf", ".svg"};
  const char* const twoExt[] = {".bmp", ".svg"};
  const int count = four ? 4 : 2;
  const int index = cdl.FilterIndex();
  if (index < 1 || index > count) return "";
  const std::string ext = four ? fourExt[index - 1] : twoExt[index - 1];
  strGraphicExtension = ext.substr(1);
  return WithoutGraphicExtension(cdl.FileName()) + ext;
}
