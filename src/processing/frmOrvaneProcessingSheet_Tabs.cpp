// The worksheet's tab driver, its runs and what it asks of the current tab's engine: the wiring of
// the tab control and the Tools menu's tab commands, and the handlers and entries, each forwarding
// to the tab driver (cProcessingTabDriver).
#include "engines/cProcessingMohrInterface_Values.h"
#include "platform/forms/Menu.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TabStrip.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/ProcessingTab.h"
#include "processing/cProcessingTabDriver.h"

void frmOrvaneProcessingSheet::WireTabs() {
  Ctl<forms::TabStrip>("sstProcessing").Click = [this](int previous) { sstProcessing_Click(previous); };
  Ctl<forms::Menu>("mnuToolsDataWorksheet").Click = [&tabDriver = tabDriver_] { tabDriver.ReturnToDataSheet(); };
}

void frmOrvaneProcessingSheet::WireTools() {
  for (int i = 1; i <= 9; ++i)
    if (auto* item = dynamic_cast<forms::Menu*>(Find("mnuToolsTab", i)))
      item->Click = [&tabDriver = tabDriver_, i] { tabDriver.ChooseTab(i); };
  // The handlers that re-run the shown tab go through the tab driver.
  if (!sstProcessingCommand_) sstProcessingCommand_ = [this](int& command) { sstProcessing_Click(command); };
}

void frmOrvaneProcessingSheet::sstProcessing_Click(int PreviousTab) { tabDriver_.Run(PreviousTab); }

void frmOrvaneProcessingSheet::RunTab(int tab) {
  auto& sst = Ctl<forms::TabStrip>("sstProcessing");
  const int previous = CurrentTab();
  if (!tabRunDouble_) {
    if (previous == tab)
      sstProcessing_Click(1);
    else
      sst.Tab(tab);
    return;
  }
  if (previous != tab) {
    // The tab is turned here and run by the recorder below, not by the tab's own run.
    forms::QuietGuard quiet(switches_.bSstProcessingTabDesactivate);
    sst.Tab(tab);
  }
  tabRunDouble_(previous == tab ? 1 : previous);
}

int frmOrvaneProcessingSheet::CurrentTab() const { return Ctl<forms::TabStrip>("sstProcessing").Tab(); }
ProcessingTab frmOrvaneProcessingSheet::ActiveTab() const {
  return ProcessingTabOf(CurrentTab()).value_or(ProcessingTab::DataSheet);
}
bool frmOrvaneProcessingSheet::TransferData(bool bUpdateInitialDataNumber, bool bOnlyChangedData) {
  return tabDriver_.TransferData(bUpdateInitialDataNumber, bOnlyChangedData);
}
