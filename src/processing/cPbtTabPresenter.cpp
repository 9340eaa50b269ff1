/*
 * Writes the P-B-T engine's results into the worksheet's controls and reads nothing back. Labels
 * are reached through GroupLabel by their PbtValueLabel, the other controls by name, mostly
 * through a cPbtTabView made for the call. No control is kept between calls: the one member is the
 * reference to the worksheet, which must outlive the presenter.
 */
#include "processing/cPbtTabPresenter.h"

#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "processing/TabLabels.h"
#include "processing/cPbtTabView.h"
#include "processing/cProcessingSheetView.h"

void cPbtTabPresenter::ShowValue(PbtValueLabel what, const std::string& text)
{
    GroupLabel(&sheet_, what)->Caption(text);
}

void cPbtTabPresenter::ColourValue(PbtValueLabel what, int colour)
{
    GroupLabel(&sheet_, what)->BackColor(static_cast<forms::Color>(colour));
}

void cPbtTabPresenter::ColourRPrime(int back, unsigned fore)
{
    forms::Label* l = GroupLabel(&sheet_, PbtValueLabel::RPrime);
    l->BackColor(static_cast<forms::Color>(back));
    l->ForeColor(fore);
}

void cPbtTabPresenter::ShowRegimeWords(const std::string& words)
{
    GroupLabel(&sheet_, PbtValueLabel::RegimeTitle)->ToolTipText(words);
}

void cPbtTabPresenter::ShowStatisticsReport(const std::string& text) { sheet_.Ctl<forms::TextBox>("txtStatResults", 2).Text(text); }

void cPbtTabPresenter::ShowInitialCount(const std::string& text) { cPbtTabView(sheet_).TxtPBT(1).Text(text); }

void cPbtTabPresenter::ShowThresholdFactor(const std::string& text) { cPbtTabView(sheet_).TxtPBT(0).Text(text); }

// The limits go in before the position, so 0 is assigned within the new range.
void cPbtTabPresenter::ResetThresholdBar(int max)
{
    forms::VScrollBar& bar = cPbtTabView(sheet_).VScPBT();
    bar.Max(max);
    bar.Min(0);
    bar.Value(0);
}

// Button and menu command change together. The right dihedron commands set this same menu item, so
// the last caller decides its state.
void cPbtTabPresenter::EnableNextSeparation(bool enabled)
{
    cPbtTabView(sheet_).CmdPbt(2).Enabled(enabled);
    cProcessingSheetView(sheet_).mnuNext().Enabled(enabled);
}

void cPbtTabPresenter::EnableAutomaticSeparation(bool enabled)
{
    cPbtTabView(sheet_).CmdPbt(0).Enabled(enabled);
    cProcessingSheetView(sheet_).mnuReject().Enabled(enabled);
}

void cPbtTabPresenter::EnablePreviousSeparation(bool enabled)
{
    cPbtTabView(sheet_).CmdPbt(1).Enabled(enabled);
    cProcessingSheetView(sheet_).mnuPrevious().Enabled(enabled);
}
