/*
 * Turns the right dihedron engine's display calls into changes of the worksheet's controls. Result
 * values go through one path: LabelOf maps the value to a control name, Label finds that control
 * on the sheet, and the caller sets its text or colour. Other calls use the tab's and the sheet's
 * views. Nothing is cached, so each call looks its controls up again and the presenter holds only
 * the reference to the sheet, which must outlive it.
 */
#include "processing/cDiederTabPresenter.h"

#include "processing/TabLabels.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "processing/cDiederTabView.h"
#include "processing/cProcessingSheetView.h"

namespace {

// The label array of each value of the result panel, and the index of a value that has one label.
struct ValueLabel {
    const char* Name;
    bool Indexed;
};

// A new DiederValue needs a case here before ShowValue or ColourValue can reach its label.
ValueLabel LabelOf(DiederValue what)
{
    switch (what) {
    case DiederValue::SelectedData: return {"lblDiederSelectedDataValue", false};
    case DiederValue::ValidData: return {"lblDiederValidDataValue", false};
    case DiederValue::DataAfterSeparation: return {"lblDiederDataAfterSeparationValue", false};
    case DiederValue::UsedDataRatio: return {"lblDiederUsedDataRatio", false};
    case DiederValue::NonCompatibleData: return {"lblDiederNonCompatibleData", false};
    case DiederValue::CompatibleData: return {"lblDiederCompatibleData", false};
    case DiederValue::Threshold: return {"lblDiederTresholdValue", false};
    case DiederValue::R: return {"lblDiederRvalue", false};
    case DiederValue::CDmean: return {"lblDiederCDmean", false};
    case DiederValue::CDSD: return {"lblDiederCDSD", false};
    case DiederValue::CDmax: return {"lblDiederCDmax", false};
    case DiederValue::Regime: return {"lblDiederWSMRegimeValue", false};
    case DiederValue::Shmin: return {"lblDiederShminValue", false};
    case DiederValue::RawSigma: return {"lblRawSigma", true};
    case DiederValue::OrthogonalSigma: return {"lblOrthogSigma", true};
    case DiederValue::NodeCount: return {"lblNbrPoints", true};
    case DiederValue::CountingValue: return {"lblCV", true};
    case DiederValue::ConeAngle: return {"lblCA", true};
    // These four arrays are also addressed through GroupLabel, so their names come from the one
    // table in TabLabels.h.
    case DiederValue::Quality: return {LabelGroupName<DiederQualityLabel>::Name, true};
    case DiederValue::Uncertainty: return {LabelGroupName<DiederUncertaintyLabel>::Name, true};
    case DiederValue::RPrime: return {LabelGroupName<DiederRPrimeLabel>::Name, true};
    case DiederValue::SHmax: return {LabelGroupName<DiederSHmaxLabel>::Name, true};
    }
    // Reached only by a value that has no case above.
    return {"", false};
}

}  // namespace

forms::Label& cDiederTabPresenter::Label(DiederValue what, int index) const
{
    const ValueLabel l = LabelOf(what);
    // -1 stands for a control outside any array, as in the views' default arguments. An index
    // passed for a single-label value is thus ignored: R with index 2 still finds the one
    // lblDiederRvalue.
    return sheet_.Ctl<forms::Label>(l.Name, l.Indexed ? index : -1);
}

// The tab control, grid and subset tree have pointers of their own, so they are switched along
// with the sheet. Calls don't nest: the first Busy(false) restores the default pointer everywhere.
void cDiederTabPresenter::Busy(bool busy)
{
    const int pointer = busy ? forms::vbHourglass : forms::vbDefault;
    const cProcessingSheetView view(sheet_);
    sheet_.MousePointer(pointer);
    view.sstProcessing().MousePointer(pointer);
    view.DataNew().MousePointer(pointer);
    view.tvwSubsetManager().MousePointer(pointer);
}

void cDiederTabPresenter::ShowValue(DiederValue what, int index, const std::string& text)
{
    Label(what, index).Caption(text);
}

void cDiederTabPresenter::ColourValue(DiederValue what, int index, int colour)
{
    Label(what, index).BackColor(static_cast<forms::Color>(colour));
}

// Sets both colours together, so the text colour always goes with its background; ColourValue
// changes the background alone.
void cDiederTabPresenter::ColourRPrime(int back, unsigned fore)
{
    forms::Label& l = Label(DiederValue::RPrime, LabelIndex(DiederRPrimeLabel::RPrime));
    l.BackColor(static_cast<forms::Color>(back));
    l.ForeColor(fore);
}

// The words become the label's tooltip; its caption is left alone.
void cDiederTabPresenter::ShowRegimeWords(const std::string& words)
{
    sheet_.Ctl<forms::Label>("lblDiederStressTensorType").ToolTipText(words);
}

void cDiederTabPresenter::ShowInitialCount(const std::string& text)
{
    cDiederTabView(sheet_).txtDiederDataInitialSubsetValue().Text(text);
}

void cDiederTabPresenter::ShowThresholdFactor(const std::string& text) { cDiederTabView(sheet_).txtCDTreshold().Text(text); }

// The range is set before the position, so 0 is judged against the new limits and not against
// those of the previous data.
void cDiederTabPresenter::ResetThresholdBar(int max)
{
    forms::VScrollBar& bar = cDiederTabView(sheet_).vscCDTreshold();
    bar.Max(max);
    bar.Min(0);
    bar.Value(0);
}

// The datum's id is shown as the title of a frame of the sheet, not in a label of this tab.
void cDiederTabPresenter::ShowCountingDatum(const std::string& id)
{
    cProcessingSheetView(sheet_).fraProcessing(5).Caption("Id: " + id);
}

// Button and menu entry offer the same step, so they are enabled together here and in the two
// methods below; changing one alone would let them disagree.
void cDiederTabPresenter::EnableNextSeparation(bool enabled)
{
    cDiederTabView(sheet_).cmdDiederNextSeparation().Enabled(enabled);
    cProcessingSheetView(sheet_).mnuNext().Enabled(enabled);
}

// The menu entry paired with the automatic separation button is mnuReject.
void cDiederTabPresenter::EnableAutomaticSeparation(bool enabled)
{
    cDiederTabView(sheet_).cmdDiederAutomaticSeparation().Enabled(enabled);
    cProcessingSheetView(sheet_).mnuReject().Enabled(enabled);
}

void cDiederTabPresenter::EnablePreviousSeparation(bool enabled)
{
    cDiederTabView(sheet_).cmdDiederPreviousSeparation().Enabled(enabled);
    cProcessingSheetView(sheet_).mnuPrevious().Enabled(enabled);
}
