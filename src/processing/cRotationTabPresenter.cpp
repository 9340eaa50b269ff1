/*
 * Writes each value straight into a worksheet control through a view built for that call, keeping
 * only the form reference, which must stay valid throughout.
 */
#include "processing/cRotationTabPresenter.h"

#include "processing/cProcessingSheetView.h"
#include "processing/cRotationTabView.h"

void cRotationTabPresenter::ShowWorksheet() { sheet_.Visible(true); }

void cRotationTabPresenter::ShowLabel(RotationLabel label, const std::string& text) {
  cRotationTabView(sheet_).Label(label).Caption(text);
}

void cRotationTabPresenter::ShowRegimeWords(const std::string& words) {
  // Goes to the tooltip, so the caption set through ShowLabel stays.
  cRotationTabView(sheet_).Label(RotationLabel::Regime).ToolTipText(words);
}

void cRotationTabPresenter::ColourRPrime(forms::Color back, forms::Color fore) {
  forms::Label& l = cRotationTabView(sheet_).Label(RotationLabel::RPrime);
  l.BackColor(back);
  l.ForeColor(fore);
}

void cRotationTabPresenter::ShowAngle(int rotation, const std::string& text) {
  cRotationTabView(sheet_).txtRotationAngle(rotation).Text(text);
}

// Only reveals the entry; hiding it is left to others, as RunDiederTab does.
void cRotationTabPresenter::OfferResultsExport() { cProcessingSheetView(sheet_).mnuFileExportResults().Visible(true); }
