// A P-B-T processing run: the intake's value and the run's options go to the computation, the
// result to the writer; later steps take the result.
#include "engines/cProcessingPBTInterface.h"

#include <algorithm>
#include <cmath>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/PictureBox.h"
#include "platform/services/LongRun.h"

PbtOptions cProcessingPBTInterface::RunOptions() const
{
    PbtOptions o = ClusterOptions();
    // The initial data count the tab's box holds (typed, or set by the transfer); a text that is
    // no whole number counts as none.
    const std::string& ntText = mInitialCountBox;
    o.InitialCountText = ntText;
    if (mOrvaneMain::IsNumericText(ntText)) {
        const double v = mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(ntText));
        if (v >= -2147483648.0 && v <= 2147483647.0) o.InitialCount = static_cast<int>(v);
    }
    return o;
}

void cProcessingPBTInterface::ProcessPBT()
{
    mRunCancelled = false;
    if (nd <= 0) {
        ShowStatisticsReport("");
        return;
    }
    // The pair loops of the sets' cluster tests report to the progress window: each set a third.
    LongRun run("P-B-T");
    PbtOptions o = RunOptions();
    int set = 0, axes = 0;
    o.ProgressStart = [&set, &axes, start = o.ProgressStart](int n) {
        if (start) start(n);
        ++set;
        axes = n;
    };
    o.Stop = [&](int i) {
        const long long done = static_cast<long long>(std::max(set - 1, 0)) * 1000 +
                               (axes > 0 ? static_cast<long long>(i - 1) * 1000 / axes : 0);
        return !run.Step(done, 3000);
    };
    PbtResult next = Evaluate(mInput, o, mResult);
    if (run.Cancelled()) {
        CancelRun();
        return;
    }
    // The result is the tab's from here: its writing and drawing go to their end.
    run.NoWayBack();
    if (auto* pct = PbtPicture(0)) pctPBTInitialise(0, *pct, false);
    mResult = std::move(next);
    mRunInitialCountText = o.InitialCountText;
    mDoneInput = mInput;
    WriteResult(mInput, mResult);
    SortResults();
    PBTCountSeparateData(false, true);
    mBoldCells.clear();
    mBoldDeviationColumn = bDeviationColumn;
}

void cProcessingPBTInterface::CancelRun()
{
    mRunCancelled = true;
    // The data of the last finished run are held again, not those of the grid.
    mReadWith.reset();
    mInput = mDoneInput;
    nd = mInput.Count();
    intWeightingMode = mInput.WeightingMode;
    ComputePickVectors();
    bDeviationColumn = mBoldDeviationColumn;
    for (const auto& [row, col] : mBoldCells) SetCellBold(row, col, true);
    Caption(PbtValueLabel::ProcessedCount, std::to_string(nd));
}
