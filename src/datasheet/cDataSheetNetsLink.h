#pragma once
// What the data worksheet's two stereonets ask of their worksheet: the rows they draw (read a
// range at a time), the grid's cursor and selection, the places of the two nets and the
// stereonet frame they lay out, the nets' pictures shown (the nets draw on pictures of their
// own), the commands and boxes that follow the frame,
// the worksheet's state that holds a redraw back, the main frame an export asks for its path,
// and the nets of every open worksheet an Apply reaches. The worksheet implements it; tests hand
// a fake.
#include <string>
#include <vector>

#include "datasheet/DataSheetGridSelection.h"
#include "datasheet/StereonetFrameLayout.h"
#include "platform/forms/Constants.h"

class Picture;
class cDataSheetFrameLink;
class cDataSheetNets;

class cDataSheetNetsLink {
 public:
  virtual ~cDataSheetNetsLink() = default;

  // --- the rows -------------------------------------------------------------------------------
  // The grid's rows (the header and footer included), its first data row, its footer rows.
  virtual int GridRows() const = 0;
  virtual int FirstDataRow() const = 0;
  virtual int FooterRows() const = 0;
  // The cells of rows first..last, every column, row by row (none for a row outside the grid).
  virtual std::vector<std::vector<std::string>> RowsCells(int first, int last) const = 0;
  // The grid's cursor and selection; its drawing held back (false) or resumed (true); the focus
  // given to it when it can take it.
  virtual DataSheetGridSelection GridSelection() const = 0;
  virtual void GridRedraw(bool on) = 0;
  virtual void FocusGrid() = 0;
  virtual int DeletedRows() const = 0;
  // Data count up to which the global net plots every row.
  virtual int AutoRefreshLimit() const = 0;
  // Site property i (6: the magnetic declination).
  virtual std::string SiteProperty(int i) const = 0;
  // A file is being laid out (the boxes being filled), a validation pass is running.
  virtual bool Initializing() const = 0;
  virtual bool ValidatingData() const = 0;

  // --- the pictures and the frame -------------------------------------------------------------
  // Where net 1 or 2 shows in the stereonet frame (twips); placed anew.
  virtual StereonetFrameLayout::Rect NetPlace(int net) const = 0;
  virtual void PlaceNet(int net, const StereonetFrameLayout::Rect& place) = 0;
  // The net shows picture, drawn at the net's size (its place made as wide as it is high) on
  // the background colour given.
  virtual void ShowNet(int net, const Picture& picture, forms::Color background) = 0;
  // The net looks selected (sunken) or not (flat).
  virtual void NetLooksSelected(int net, bool selected) = 0;
  // The stereonet frame's place in the window (twips); placed anew; shown or hidden.
  virtual StereonetFrameLayout::Rect StereonetFramePlace() const = 0;
  virtual void PlaceStereonetFrame(const StereonetFrameLayout::Rect& place) = 0;
  virtual void ShowStereonetFrame(bool shown) = 0;
  // The data progress bar shown over rows first..last (whatever range an earlier drawing set), at
  // row, hidden.
  virtual void ShowRowProgress(int first, int last) = 0;
  virtual void RowProgress(int row) = 0;
  virtual void HideRowProgress() = 0;
  // The net's picture takes the focus unless it has it.
  virtual void FocusNetBox(int net) = 0;
  // The Graphics menu as a pop-up menu.
  virtual void ShowGraphicsPopup() = 0;
  // View > Stereonets checked and the toolbar's button shown up (or neither).
  virtual void StereonetsCommandChecked(bool checked) = 0;
  // The site properties frame is docked and shown; the docked frames placed again; its frame and
  // its wide boxes widened by extra twips beyond their designed widths.
  virtual bool SitePropertiesShown() const = 0;
  virtual void PlaceDockedFrames() = 0;
  virtual void WidenSiteProperties(int extra) = 0;
  // The window's width, the grid's top, the height left for the stereonet frame.
  virtual int WorksheetWidth() const = 0;
  virtual int GridTop() const = 0;
  virtual int FreeHeight() const = 0;
  // The frame's zoom buttons shown or hidden; its three buttons placed at left.
  virtual void ShowZoomIn(bool shown) = 0;
  virtual void ShowZoomOut(bool shown) = 0;
  virtual void PlaceFrameButtons(int left) = 0;
  // The windows of the program brought back on top of the worksheet.
  virtual void RepositionLoadedFormsOnTop() = 0;

  // --- the file, the main frame, the other worksheets -----------------------------------------
  virtual const std::string& FilePathName() const = 0;
  virtual cDataSheetFrameLink* MainFrame() const = 0;
  virtual const std::string& ProgramTitle() const = 0;
  // The nets of every open data worksheet (this one included).
  virtual std::vector<cDataSheetNets*> OpenWorksheetNets() = 0;

  // --- the options and properties windows' events ---------------------------------------------
  virtual void fDialog_GraphicOptions_OK() = 0;
  virtual void fDialog_GraphicOptions_FormUnloaded() = 0;
  virtual void fDialog_GraphicOptions_GraphicProperties() = 0;
  virtual void fDialog_GraphicProperties_FormUnloaded() = 0;
  virtual void fDialog_GraphicProperties_FormResize() = 0;
};
