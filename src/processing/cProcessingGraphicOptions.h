#pragma once
// The processing worksheet's graphic options and graphic properties: the 73 display options by
// their names in the options dialog (fields of the worksheet's display settings, and the rotation
// tab's two plot options the worksheet holds beside them), the two dialogs that edit them and the graphic property arrays, what the worksheet
// hands the dialogs when it opens them, their Apply (which reaches every loaded processing
// worksheet) and the loading of both from the settings store. The worksheet owns one and wires its
// dialogs and menus here; the other parts reach it through cProcessingGraphicOptionsLink. The part
// reaches the worksheet's controls through its views, the worksheet through its links.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "processing/cProcessingGraphicOptionsLink.h"

class cGraphicPropertiesDialog;
class cProcessingGraphicOptionsDialog;
struct ProcessingSheetViews;
class cProcessingWorksheetLink;
class cProcessingSheetLink;
class cProcessingGraphicOptionsSheetLink;
class cProcessingLayoutStepsLink;
struct EngineSettings;
struct ProcessingOptionValues;
struct RotationPlotSettings;
struct cProcessingSheetFlags;
struct ProcessingDialogState;
struct ProcessingSheetSwitches;

class cProcessingGraphicOptions final : public cProcessingGraphicOptionsLink {
 public:
  cProcessingGraphicOptions(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                            cProcessingSheetLink& sheet, cProcessingGraphicOptionsSheetLink& sheetLink,
                            EngineSettings& display, ProcessingOptionValues& options,
                            RotationPlotSettings& rotationPlot, cProcessingSheetFlags& flags,
                            ProcessingDialogState& dialogs, ProcessingSheetSwitches& switches,
                            const std::string& filePathName, cProcessingLayoutStepsLink& layout,
                            std::function<void()> colourBySubsetChanged);
  ~cProcessingGraphicOptions() override;
  cProcessingGraphicOptions(const cProcessingGraphicOptions&) = delete;
  cProcessingGraphicOptions& operator=(const cProcessingGraphicOptions&) = delete;

  // One option of the table: its name in the dialog and the field it stands for.
  struct OptionField;

  static int GraphicOptionCount();
  // One option by its name in the dialog, as the dialog holds it (Booleans -1 or 0);
  // std::out_of_range for another name. Setting stores the field only.
  void GraphicOption(const std::string& name, long value);
  long GraphicOption(const std::string& name) const;

  // ---- Settings ----------------------------------------------------------------------------------
  // The 73 options from the settings store (when the worksheet loads).
  void LoadGraphicOptionSettings() override;
  void LoadGraphicPropertiesSettings();

  // ---- The two dialogs ---------------------------------------------------------------------------
  // Keeps the dialogs (either may be missing); the worksheet wires them.
  void Attach(std::unique_ptr<cProcessingGraphicOptionsDialog> options,
              std::unique_ptr<cGraphicPropertiesDialog> properties);
  // The worksheet's own two dialogs, made when it loads and attached through the worksheet.
  void CreateGraphicDialogs();
  cProcessingGraphicOptionsDialog* OptionsDialog() const override { return fDialog_ProcessingGraphicOptions.get(); }
  cGraphicPropertiesDialog* PropertiesDialog() const override { return fDialog_GraphicProperties.get(); }
  void mnuGraphicOptions_Click();
  void mnuGraphicProperties_Click();
  void SetTangentLineationInGraphicOptions(bool value);
  // The colouring by subset another window chose, shown in the options dialog while it is loaded.
  void ShowColorBySubsetInOptionsDialog(bool on);
  void fDialog_ProcessingGraphicOptions_Apply();
  void fDialog_GraphicProperties_Apply();
  void fDialog_ProcessingGraphicOptions_FormUnloaded();
  void fDialog_GraphicProperties_FormUnloaded();
  void fDialog_ProcessingGraphicOptions_FormResize();
  void fDialog_GraphicProperties_FormResize();
  void fDialog_ProcessingGraphicOptions_GraphicProperties();

  // The tab driver run with a command and automatic update held on.
  void RedrawForGraphicChange(int command);
  // This worksheet takes the options dialog's values (the applying worksheet also its own ones)
  // and redraws.
  void TakeGraphicOptions(const cProcessingGraphicOptionsDialog& d, bool applying);
  // This worksheet takes the properties dialog's arrays and redraws.
  void TakeGraphicProperties(const cGraphicPropertiesDialog& d);

 private:
  static const std::vector<OptionField>& Options();
  static const OptionField& FieldNamed(const std::string& name);

  const ProcessingSheetViews& views_;

  cProcessingWorksheetLink& worksheet_;

  cProcessingSheetLink& sheet_;

  cProcessingGraphicOptionsSheetLink& sheetLink_;

  EngineSettings& display_;
  ProcessingOptionValues& options_;
  // The rotation tab's two plot options, held by the worksheet.
  RotationPlotSettings& rotationPlot_;

  cProcessingSheetFlags& flags_;

  ProcessingDialogState& dialogs_;

  ProcessingSheetSwitches& switches_;

  // The path of the worksheet's file, as the worksheet holds it.
  const std::string& filePathName_;

  cProcessingLayoutStepsLink& layout_;

  // Tells the open subset selection window the colouring by subset (the subset windows').
  std::function<void()> colourBySubsetChanged_;
  std::unique_ptr<cProcessingGraphicOptionsDialog> fDialog_ProcessingGraphicOptions;
  std::unique_ptr<cGraphicPropertiesDialog> fDialog_GraphicProperties;
};
