// The results text file beside the data file, the printing of the worksheet and the results
// window of the processing worksheet.
#include <filesystem>
#include "engines/PendingWork.h"

#include "engines/MisfitFunction.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "fileformats/mTextFile.h"
#include "geometry/cOrvaneFileName.h"
#include "geometry/cOrvaneFunctions.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/RuntimeError.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Clock.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/cProcessingResultsOutput.h"
#include "processing/cProcessingSelection.h"
#include "processing/frmDialog_Results.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingPictureFocus.h"
#include "processing/ProcessingRunState.h"
#include "engines/ProcessingOptionValues.h"
#include "processing/cProcessingResultsOutputSheetLink.h"
#include "processing/cProcessingWorksheetLink.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingDocument.h"
#include "processing/ProcessingTab.h"

namespace {

// Blanks up to the start of the next 14-column print zone.
std::string ToNextZone(const std::string& text) {
  // The remainder is 0 to 13, so 1 to 14 blanks are added, never none. A text of 28 characters
  // gives 28 % 14 = 0 and gets a whole empty zone of 14, which brings it to 42, so two
  // neighbouring items cannot touch.
  const std::size_t n = mTextFile::CharCount(text);
  return text + std::string(14 - n % 14, ' ');
}

}  // namespace

// The comments dialog comes first, and the file is touched only if bResultCommentsAccepted holds
// once it returns.
void cProcessingResultsOutput::SaveResults() {
  ShowResultComments("Save Tensor parameters");
  if (bResultCommentsAccepted) SaveResultsToFile();
}

// Adds one record to the results file of the current data file. It asks nothing itself: both
// callers in this file run ShowResultComments beforehand.
void cProcessingResultsOutput::SaveResultsToFile() {
  const std::string& strFilePathName = document_.FilePathName;
  if (!bResultCommentsAccepted) return;
  cOrvaneFileName names;
  // No separator is put between the two parts, so GetFilePath has to return its text with one at
  // the end. The results go into a subfolder named after the data file, and that name also starts
  // the name of the results file.
  const std::string folder = names.GetFilePath(strFilePathName) + names.GetFileName(strFilePathName) + "/";
  // With the error code passed in, these filesystem calls report failure through it instead of
  // throwing. The code is not read afterwards: a folder that could not be made is left for the
  // write at the end to report.
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) std::filesystem::create_directories(folder, ec);
  const std::string path = folder + names.GetFileName(strFilePathName) + "_Orvane-Res.txt";
  // The file grows by one line: its old text and the new line are written whole through a
  // temporary file, so a failure leaves the old file as it was.
  std::string old, error;
  // A missing file is the normal first save and leaves the old text empty. A file that exists but
  // cannot be read has to stop the save, because going on with an empty old text would replace all
  // earlier records by the new one.
  if (std::filesystem::exists(path, ec) && !mTextFile::ReadBytes(path, old, error)) {
    Services::MsgBox("Error while saving file " + path + "\n" + error, vb::vbExclamation, "Save Results");
    return;
  }
  std::string line;
  // True for a missing file and also for one of zero length. Only then are the path, the creation
  // date and the ResultsClipData(true) form written; each later save adds a single
  // ResultsClipData(false) record.
  if (old.empty()) {
    const DateTime now = Services::clock().Now();
    line = ToNextZone(path) + ToNextZone("          Date of creation :") + ShortDateText(now.year, now.month, now.day) +
           "\r\n" + ResultsClipData(true) + "\r\n";
  } else {
    line = ResultsClipData(false) + "\r\n";
  }
  int number = 0;
  // Only the new text goes through Encode. The old bytes are put back exactly as read, so earlier
  // records are not encoded a second time.
  if (!mTextFile::WriteAtomically(path, old + mTextFile::Encode(line), number, error))
    Services::MsgBox("Error while saving file " + path + "\n" + error, vb::vbExclamation, "Save Results");
}

// Takes one acceptance for the text file, the graphics and the clipboard together.
// SaveResultsToFile tests the same flag again, but ExportAll and the clipboard rely on the return
// in this method.
void cProcessingResultsOutput::SaveResultsAndGraphics() {
  if (worksheet_.ActiveTab() == ProcessingTab::Optimisation) {
    // Runs before the comments dialog and the export, so both come after the check of the
    // optimisation. It has therefore already happened even when the dialog is then declined.
    engines_.oProcessingShearInterface->OptimCheck(-1, false);
    ShowUncertaintiesOutOfDate(sheet_.Flags(), {&views_.shear.cmdShearRegressionCurvesUpdate(0), &views_.shear.cmdShearRegressionCurvesUpdate(1), &views_.shear.cmdShearRegressionCurvesUpdate(2)}, false);
  }
  ShowResultComments("Save Tensor parameters & Graphics");
  if (!bResultCommentsAccepted) return;
  SaveResultsToFile();
  ExportAll();
  // The clipboard is filled after ExportAll, so the result record is what remains on it at the
  // end. A declined dialog returns earlier and leaves the clipboard as it was.
  Services::clipboard().Clear();
  Services::clipboard().SetText(ResultsClipData(false));
}

// The loaded forms are brought forward again whether or not the save was accepted, since
// SaveResultsAndGraphics returns nothing to tell the two apart.
void cProcessingResultsOutput::SaveOrvaneGraphics() {
  SaveResultsAndGraphics();
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingResultsOutput::Print() {
  // The printer dialog belongs to the data sheet, so without a sheet the command ends silently.
  CommonDialog* cdl = document_.DataSheet ? document_.DataSheet->cdlOrvane() : nullptr;
  if (!cdl) return;
  try {
    cdl->Flags(vb::cdlPDReturnDC);
    // CancelError makes the Cancel button raise an error, which is how a cancelled dialog is told
    // from a confirmed one here. It is set back on both the normal and the error path because the
    // dialog is shared: DisplayResults hands the same one to the results window.
    cdl->CancelError(true);
    cdl->ShowPrinter();
    cdl->CancelError(false);
  } catch (const forms::RuntimeError& e) {
    cdl->CancelError(false);
    // Cancel is a normal choice and gets no message, while any other error is shown. Both cases
    // return before anything is printed.
    if (e.Number() != forms::RuntimeError::kCancel)
      Services::MsgBox("Error " + std::to_string(e.Number()) + " while printing \n" + e.Description(),
                       vb::vbExclamation, "Menu File Print");
    return;
  }
  // One job with the copies and orientation of the printer dialog; a failure is ignored.
  window_.PrintWorksheet();
}

// ---- Results window -------------------------------------------------------------------------------

void cProcessingResultsOutput::DisplayResults() {
  const std::string& strFilePathName = document_.FilePathName;
  // The answer is not tested here: the window opens even if the comments were declined, since
  // nothing is written to disk.
  ShowResultComments("Display Tensor parameters");
  frmDialog_Results& w = *fDialog_Results;
  w.LoadForm();
  w.ZOrder(0);
  // Wide enough for the longest line of a report (the averages with their deviation and
  // maximum), so that no line breaks.
  w.Move(w.Left(), w.Top(), 7200, 10000);
  w.Tag(strFilePathName);
  w.cdlOrvane = document_.DataSheet ? document_.DataSheet->cdlOrvane() : nullptr;
  // The text is filled in before Show, so the window first appears with its content. ResultChanged
  // could not do this, as it leaves a hidden window alone.
  FillResultsWindow();
  cOrvaneFileName names;
  w.Caption("Results of " + names.GetFileNameExtension(strFilePathName));
  w.fraResults.Caption(TabInfo(worksheet_.ActiveTab()).caption);
  w.FilePathName(strFilePathName);
  w.Show();
}

// Refreshes a results window that is already open. A closed or hidden one is skipped, because
// DisplayResults fills it anew when it is next opened. The window caption with the file name stays
// as DisplayResults set it.
void cProcessingResultsOutput::ResultChanged() {
  frmDialog_Results& w = *fDialog_Results;
  if (!w.IsLoaded() || !w.Visible()) return;
  FillResultsWindow();
  w.fraResults.Caption(TabInfo(worksheet_.ActiveTab()).caption);
}

// Builds the whole text anew on each call as a site block, a method block and a quality block, the
// last two chosen by the active tab.
void cProcessingResultsOutput::FillResultsWindow() {
  const std::string nl = "\r\n";
  std::string site = "Site identification and characterisation" + nl + std::string(40, '-') + nl;
  site += "SiteID            \t" + strSiteId + nl;
  site += "Longitude/Latitude\t" + strSiteLong + " / " + strSiteLat + nl;
  site += "Location          \t" + strSiteLocation + nl;
  site += "Context           \t" + strSiteContext + nl;
  site += "Structure         \t" + strSiteStructure + nl;
  site += "Timing           \t" + strSiteComment + nl;
  site += "Subset used        \t" + sheet_.SubsetUsed(false) + nl;
  site += nl;
  // With nothing selected no tab holds a result of the selection: the window shows none.
  if (selection_.Selected() == 0) {
    // The text is replaced, not left alone, so the result of an earlier selection does not stay on
    // view.
    fDialog_Results->txtResults.Text(site);
    return;
  }

  const ProcessingTab tab = worksheet_.ActiveTab();
  // nT as the selection counts it for the shown tab.
  const std::string nT = std::to_string(selection_.InitialData(views_.sheet.sstProcessing().Tab()));
  // Joins its parts and adds one line end, so callers pass only labels, tabs and values.
  auto line = [&nl](std::initializer_list<std::string> parts) {
    std::string s;
    for (const std::string& p : parts) s += p;
    return s + nl;
  };
  // Both stay empty on a tab that none of the four branches below handles, and the window then
  // shows the site block alone.
  std::string method, quality;
  // The quality block of the P-B-T and right dihedron tabs.
  auto qualityBlock = [&](const std::string& n, const std::string& nt, const std::string (&q)[7], const std::string& reg,
                          const std::string& sh, const std::string& shmin, const std::string& rPrime,
                          const std::string& words) {
    std::string b = line({"Quality Ranking"}) + line({std::string(15, '-')});
    b += line({" Number of data used (n)    ", "\t\t", n});
    b += line({" Initial number of data (nt)", "\t\t", nt});
    b += line({" Used/initial data (n/nt)   ", "\t\t", q[0]});
    b += line({" Average Confidence level (CLw)", "\t\t", q[1]});
    b += line({" Average Data Type (DTw)    ", "\t\t", q[2]});
    b += line({" Dispersion of planes (Plen)", "\t\t", q[4]});
    // One tab here against two elsewhere keeps the values aligned. With stops every 8 columns,
    // this label of 32 characters reaches column 40 with one tab, and a label of 28 goes to 32 and
    // then 40 with two.
    b += line({" Dispersion of slip lines (Slen)", "\t", q[5]});
    b += nl + line({"World Stress Map parameters"}) + line({std::string(27, '-')});
    // The printed order differs from the array order: q[3] is held back for this block, after q[4]
    // and q[5].
    b += line({" Quality Rank (QRw)         ", "\t\t", q[3]});
    b += line({" Stress Regime (Reg)        ", "\t\t", reg});
    b += line({" SHmax                      ", "\t\t", sh});
    b += line({" Shmin                      ", "\t\t", shmin});
    b += nl + line({"Tensor parameters"}) + line({std::string(17, '-')});
    b += line({" Quality Rank (QRt)         ", "\t\t", q[6]});
    b += line({" Stress Regime Index (R')   ", "\t\t", rPrime});
    b += line({" Stress Regime              ", "\t\t", words});
    return b;
  };
  if (tab == ProcessingTab::Statistics) {
    method = engines_.oProcessingStatInterface->ResultsText(0) + nl + nl;
    quality = engines_.oProcessingStatInterface->ResultsText(1);
  } else if (tab == ProcessingTab::PbtAxes) {
    const PbtShownTexts r = engines_.oProcessingPBTInterface->ShownResults().Texts();
    method = line({"Distribution parameters of kinematic axes ", "\t"}) + line({std::string(24, '-')}) +
             line({engines_.oProcessingPBTInterface->StatisticsReport()}) + nl + line({"Stress Tensor parameters", "\t\t", "PBT method"}) +
             line({std::string(24, '-')}) + line({" Sigma1 (plunge/azimuth)    ", "\t\t", r.Sigma[0]}) +
             line({" Sigma2 (plunge/azimuth)    ", "\t\t", r.Sigma[1]}) +
             line({" Sigma3 (plunge/azimuth)    ", "\t\t", r.Sigma[2]}) +
             line({" Stress ratio R (S2-S3/S1-S3)", "\t\t", r.R}) +
             line({" Angular deviation: average ", "\t\t", r.DevMean, "\t", "+/- ", r.DevSD, "\t", "max. ", r.DevMax});
    // qualityBlock takes a plain array of exactly seven strings, so the texts are copied into one.
    std::string q[7];
    for (std::size_t k = 0; k < 7; ++k) q[k] = r.Quality[k];
    quality = qualityBlock(r.n, nT, q, r.Regime, r.SHmax, r.Shmin, r.RPrime, r.RegimeWords);
  } else if (tab == ProcessingTab::RightDihedron) {
    const DiederShownTexts r = engines_.oProcessingDiederInterface->ShownResults().Texts();
    method = line({"Stress Tensor parameters", "\t\t", "Dieder method"}) + line({std::string(24, '-')}) +
             line({" Sigma1 (plunge/azimuth)    ", "\t\t", r.Sigma[0]}) +
             line({" Sigma2 (plunge/azimuth)    ", "\t\t", r.Sigma[1]}) +
             line({" Sigma3 (plunge/azimuth)    ", "\t\t", r.Sigma[2]}) +
             line({" Stress ratio R (S2-S3/S1-S3)", "\t\t", r.R}) +
             line({" Counting deviation: average ", "\t\t", r.CDmean, "\t", "+/- ", r.CDSD, "\t", "max. ", r.CDmax}) +
             line({" Definition of Sigma1 (Nbr x CV)", "\t", r.NbrPoints[0], " x ", r.CV[0]}) +
             line({" Definition of Sigma3 (Nbr x CV)", "\t", r.NbrPoints[2], " x ", r.CV[2]});
    std::string q[7];
    for (std::size_t k = 0; k < 7; ++k) q[k] = r.Quality[k];
    quality = qualityBlock(r.DataAfterSeparation, nT, q, r.Regime, r.SHmax,
                           r.Shmin, r.RPrime, r.RegimeWords);
  } else if (tab == ProcessingTab::Optimisation) {
    cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
    // The Quality texts here sit one place higher than in qualityBlock: n/nt is [1] instead of
    // [0], and QRt is [7] instead of [6]. The block is therefore written out below, also with the
    // regime after SHmax and Shmin.
    const ShearResultTexts& r = e.ShownTexts();
    const std::string f = MisfitFunctionName(options_.OptimFct);
    // May hold no tensor. The ratio then falls back to an empty StressRatio and R' to an empty
    // text, so neither reads through an empty optional.
    const std::optional<StressTensor> tensor = e.Tensor().Value();
    auto axis = [&tensor](std::size_t k) { return cOrvaneFunctions().StringFormatORD(stress_text::Axis(tensor, k), 0); };
    method = line({"Stress Tensor parameters", "\t", "Rotational Optimisation method"}) +
             line({std::string(24, '-'), " "}) +
             line({" Sigma1 (plunge/azimuth)", "\t\t", axis(0)}) +
             line({" Sigma2 (plunge/azimuth)", "\t\t", axis(1)}) +
             line({" Sigma3 (plunge/azimuth)", "\t\t", axis(2)}) +
             line({" Stress ratio R (S2-S3/S1-S3)", "\t\t", stress_text::Ratio(tensor ? tensor->R : StressRatio{})}) +
             line({" Average Misfit angle   ", "\t\t", r.MisfitMean, "\t", "+/- ", r.MisfitSD, "\t",
                   "max. ", r.MisfitMax}) +
             line({" Average Optim. function ", f, "  ", "\t\t", r.FunctionMean, "\t", "+/- ", r.FunctionSD, "\t",
                   "max. ", r.FunctionMax}) +
             line({" Average Friction Angle (Phi)", "\t\t", r.PhiMean}) +
             line({" Average Normal stress (Nmag)", "\t\t", r.NmagMean}) +
             line({" Average Shear stress (Tmag)", "\t\t", r.TmagMean}) +
             line({" Average Mohr distance (MohrDist)", "\t", r.MohrDistanceMean});
    // The data used: the count n/nt, the nets and the copies of the results are made of.
    quality = line({"Quality Ranking"}) + line({" Number of data used (n)    ", "\t\t", r.ValidCount}) +
              line({" Initial number of data (nt)", "\t\t", nT}) +
              line({" Used/initial data (n/nt)   ", "\t\t", r.Quality[1]}) +
              line({" Average Confidence level (CLw) ", "\t", r.Quality[2]}) +
              line({" Average Data Type (DTw)    ", "\t\t", r.Quality[3]}) +
              line({" Dispersion of planes (Plen)", "\t\t", r.Quality[5]}) +
              line({" Dispersion of slip lines (Slen)", "\t", r.Quality[6]}) + nl +
              line({"World Stress Map parameters"}) + line({std::string(27, '-')}) +
              line({" Quality Rank (QRw)         ", "\t\t", r.Quality[4]}) +
              line({" SHmax                      ", "\t\t", r.SHmax}) +
              line({" Shmin                      ", "\t\t", r.Shmin}) +
              line({" Stress Regime (Reg)        ", "\t\t", r.Regime}) + nl +
              line({"Tensor parameters"}) + line({std::string(17, '-')}) +
              line({" Quality Rank (QRt)         ", "\t\t", r.Quality[7]}) +
              line({" Stress Regime Index (R')   ", "\t\t", (tensor ? tensor->RPrime.Text() : std::string())}) +
              line({" Stress Regime              ", "\t\t", r.RegimeWords});
  }
  fDialog_Results->txtResults.Text(site + nl + method + nl + quality);
}
