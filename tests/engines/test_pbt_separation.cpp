// Separation of the P-B-T data by their deviation: the threshold and its largest useful factor,
// the count, the separation with its records and message, the undo, and the solution line.
#include <gtest/gtest.h>
#include "support/TensorTexts.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PBTSheetSupport.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/TreeView.h"
#include "platform/services/FakeClock.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "support/TempFolder.h"

namespace {

using namespace pbt_sheet;
namespace pg = ProcessingGridColumns;

const Axes kAll{"80", "010", "05", "100", "09", "190"};

// Five data loaded, with the deviations 10, 20, 30, 40, 50 written in their results column, the
// mean 30 and a spread of 10.
struct Separating : Sheet {
    explicit Separating(std::vector<std::string> indexes = {"1,0", "1,0", "1,0", "1,0", "1,0"})
    {
        std::vector<DataRow> rows;
        for (std::size_t i = 0; i < indexes.size(); ++i)
            rows.push_back(Datum("F" + std::to_string(i + 1), kAll, "1", "1", indexes[i]));
        Load(rows);
        Deviations();
    }
    // The deviations 10, 20, ... of data 1 to 5 (those read in) with their mean, spread and
    // largest value, handed to the engine as a processing run leaves them, and in their results
    // cells.
    void Deviations(float mean = 30, float sd = 10, float max = 50)
    {
        ChangeResult([&](PbtResult& r) {
            const auto size = static_cast<std::size_t>(engine.DataCount()) + 1;
            r.n = engine.DataCount();
            r.DevMeanData.assign(size, 0.0f);
            r.DevP.assign(size, -1.0f);
            r.DevB.assign(size, -1.0f);
            r.DevT.assign(size, -1.0f);
            for (int i = 1; i <= engine.DataCount(); ++i)
                r.DevMeanData[static_cast<std::size_t>(i)] = 10.0f * static_cast<float>(i);
            r.DevMean = mean;
            r.DevSD = sd;
            r.DevMax = max;
        });
        for (int i = 1; i <= 5; ++i) grid.TextMatrix(RowOf(i), 15, std::to_string(10 * i));
    }
    std::string Index(int i) { return grid.TextMatrix(RowOf(i), pg::colWorkingIndex); }
    bool Bold(int i) { return grid.Format(RowOf(i), 15).bold; }
};

TEST(PBTSeparation, LargestUsefulFactor)
{
    struct Case {
        bool oneByOne;
        const char* sep;
        const char* factor;
        const char* threshold;
        int max;
    };
    const Case cases[] = {{true, ".", "4.2", "22.6", 42},
                          {false, ".", "2.1", "16.3", 21},
                          {true, ",", "4,2", "22,6", 42}};
    for (const Case& c : cases) {
        ScopedDecimalSeparator separator(c.sep);
        Separating s;
        s.Deviations(10, 3, 22.8f);
        s.engine.SeparateOneByOne(c.oneByOne);
        auto& bar = s.sheet.Ctl<forms::ScrollBar>("VScPBT");
        bar.Max(100);
        bar.Value(50);
        std::vector<bool> quietDuringChange;
        bar.Change = [&] { quietDuringChange.push_back(s.link.flags.bPBTvscTreshold_ChangeDesactivate); };
        s.engine.PBTCountSeparateData(false, true);
        EXPECT_EQ(s.Box(0).Text(), c.factor);
        EXPECT_EQ(s.Value(27), c.threshold);
        EXPECT_EQ(bar.Max(), c.max);
        EXPECT_EQ(bar.Min(), 0);
        EXPECT_EQ(bar.Value(), 0);
        ASSERT_FALSE(quietDuringChange.empty());
        for (bool q : quietDuringChange) EXPECT_TRUE(q);
        EXPECT_FALSE(s.link.flags.bPBTvscTreshold_ChangeDesactivate);
    }
    // Without spread the factor is 0 and the threshold the mean.
    Separating s;
    s.Deviations(30, 0);
    s.engine.PBTCountSeparateData(false, true);
    EXPECT_EQ(s.Box(0).Text(), "0");
    EXPECT_EQ(s.Value(27), "30");
    EXPECT_EQ(s.sheet.Ctl<forms::ScrollBar>("VScPBT").Max(), 0);
}

TEST(PBTSeparation, CountMarksTheIncompatibleData)
{
    Separating s;
    s.engine.ThresholdFactor(1);  // threshold 40: a deviation equal to it is incompatible
    // A row outside the transfer with a deviation in its cell is never counted.
    s.grid.TextMatrix(s.LastDataRow(), 15, "99");
    s.engine.PBTCountSeparateData(false, false);
    EXPECT_EQ(s.Value(29), "2");
    EXPECT_EQ(s.Value(28), "3");
    EXPECT_EQ(s.Value(27), "40");
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.Bold(i), i >= 4) << i;
    EXPECT_EQ(s.Index(4), "1,0");  // counting changes no index
}

TEST(PBTSeparation, SeparateAndUndo)
{
    for (const auto* sep : {",", "."}) {
        ScopedDecimalSeparator separator(sep);
        Separating s({"1,9", "12,3", "3", "12", "1,5"});
        s.grid.TextMatrix(s.RowOf(3), pg::colWorkingIndex, "3");  // as typed, one character
        s.sheet.SubsetTree().Fill();
        // The worksheet's own tree takes the unticking the engine asks its link for.
        s.link.onUntickRejectedSubsets = [&s](const std::string& index) { s.sheet.UntickRejectedSubsets(index); };
        s.link.calls.clear();
        s.engine.ThresholdFactor(1);
        s.engine.PBTCountSeparateData(false, false);  // counts with the factor the user set
        s.engine.PBTCountSeparateData(true, false);   // and separates at the same factor
        // Data 4 (40) and 5 (50): "12" is kept (two characters), "1,5" becomes "1,9".
        EXPECT_EQ(s.engine.SeparationStep(), 1);
        EXPECT_EQ(s.Index(4), "12");
        EXPECT_EQ(s.Index(5), "1,9");
        EXPECT_EQ(s.Index(2), "12,3");
        EXPECT_EQ(s.Index(1), "1,9");
        EXPECT_EQ(s.engine.WorkingIndexHistory()[4][1], "12");
        EXPECT_EQ(s.engine.WorkingIndexHistory()[5][1], "1,5");
        EXPECT_EQ(s.engine.WorkingIndexHistory()[5][2], "1");
        EXPECT_TRUE(s.Button(1).Enabled());
        EXPECT_TRUE(s.MenuEnabled("mnuPrevious"));
        EXPECT_EQ((std::vector<std::string>(s.link.calls.begin(), s.link.calls.begin() + 4)),
                  (std::vector<std::string>{"UntickRejectedSubsets(9)", "MarkSelectedData(False)",
                                            "ShowNonSelectedSubsets", "HighlightSelectedSubsets"}));
        // The nodes of the rejected minor subsets lose their checks.
        int rejectedNodes = 0;
        for (forms::TreeNode* node : s.sheet.Ctl<forms::TreeView>("tvwSubsetManager").Nodes())
            if (node->Key().rfind("Subset", 0) == 0 && node->Key().back() == '9') {
                ++rejectedNodes;
                EXPECT_FALSE(node->Checked()) << node->Key();
            }
        EXPECT_GT(rejectedNodes, 0);

        // A second step reaches datum 3 ("3") and datum 5 again.
        s.Deviations();
        s.engine.ThresholdFactor(0);  // threshold 30
        s.engine.PBTCountSeparateData(true, false);
        EXPECT_EQ(s.engine.SeparationStep(), 2);
        EXPECT_EQ(s.Index(3), "3");  // one character: recorded, not changed
        EXPECT_EQ(s.engine.WorkingIndexHistory()[5][1], "1,9");

        // Undo the second step: its rows come back, "3" gains the decimal separator and 0.
        s.engine.PBTPreviousSeparation();
        EXPECT_EQ(s.Index(3), std::string("3") + sep + "0");
        EXPECT_EQ(s.Index(5), "1,9");
        EXPECT_EQ(s.engine.WorkingIndexHistory()[3][2], "");
        EXPECT_TRUE(s.Button(1).Enabled());
        // Undo the first: datum 5 was last recorded by the second step, so nothing of it is left.
        s.engine.PBTPreviousSeparation();
        EXPECT_EQ(s.Index(4), "12");
        EXPECT_EQ(s.Index(5), "1,9");
        EXPECT_EQ(s.engine.SeparationStep(), 0);
        EXPECT_FALSE(s.Button(1).Enabled());
        EXPECT_FALSE(s.MenuEnabled("mnuPrevious"));
    }
}

TEST(PBTSeparation, UndoRestoresTheRowsOfItsStep)
{
    Separating s({"1,0", "1,0", "1,0", "1,0", "1,1"});
    s.engine.ThresholdFactor(1);
    s.engine.PBTCountSeparateData(true, false);
    EXPECT_EQ(s.Index(4), "1,9");
    EXPECT_EQ(s.Index(5), "1,9");
    s.engine.PBTPreviousSeparation();
    EXPECT_EQ(s.Index(4), "1,0");
    EXPECT_EQ(s.Index(5), "1,1");
    // The re-reading of the remaining selection shows the share of the initial number.
    EXPECT_EQ(s.Value(30), "100 %");
}

TEST(PBTSeparation, SameRejectedIndexWarnsOncePerCallUntilCancelled)
{
    FakeMessageBox box;
    ScopedService<MessageBox> guard(box);
    Separating s({"1,0", "1,0", "1,9", "1,9", "1,9"});
    s.engine.ThresholdFactor(0);
    box.Script({vb::vbOK});
    s.engine.PBTCountSeparateData(true, false);
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().prompt,
              "Minor Index for rejected data is the same as for the data selected !\r\n"
              "No separation will be performed.\r\nTo deactivate this message, press Cancel");
    EXPECT_EQ(box.Last().title, "Data separation");
    EXPECT_EQ(box.Last().style, vb::vbOKCancel);
    s.Deviations();
    box.Script({vb::vbCancel});
    s.engine.PBTCountSeparateData(true, false);
    EXPECT_EQ(box.Count(), 2);
    s.Deviations();
    s.engine.PBTCountSeparateData(true, false);
    EXPECT_EQ(box.Count(), 2);
    EXPECT_EQ(s.engine.WorkingIndexHistory()[5][2], "3");  // recorded again with the current step
}

TEST(PBTSeparation, NoSpreadSeparatesNothing)
{
    Separating s;
    s.Deviations(30, 0);
    s.engine.ThresholdFactor(1);
    s.link.calls.clear();
    s.engine.PBTCountSeparateData(true, false);
    EXPECT_EQ(s.engine.SeparationStep(), 0);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(s.Index(i), "1,0");
    EXPECT_EQ(s.Value(29), "3");  // 30, 40, 50 at or above the mean
    EXPECT_TRUE(s.link.calls.empty());
}

class SolutionLine : public ::testing::Test {
protected:
    std::filesystem::path dir;
    FakeClock clock;
    void SetUp() override
    {
        dir = testsupport::MakeTempFolder("pbt_solution_");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    static std::string Read(const std::filesystem::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(SolutionLine, AppendedBesideTheDataFile)
{
    for (const auto* sep : {".", ","}) {
        ScopedDecimalSeparator separator(sep);
        ScopedService<Clock> clockGuard(clock);
        Sheet s;
        std::vector<DataRow> rows;
        for (int i = 1; i <= 35; ++i) rows.push_back(Datum("F" + std::to_string(i), kAll));
        s.Run(rows);
        const auto data = dir / (std::string("site") + (sep[0] == '.' ? "A" : "B") + ".ovx");
        ChangeContext(s.engine, [&](EngineRunContext& c) { c.FilePathName = data.string(); });
        s.link.subsetUsed = "1,0 / 1,2";
        s.ChangeResult([](PbtResult& r) {
            r.DevMean = 0.456f;
            r.DevSD = 0.5f;
        });
        ASSERT_TRUE(s.engine.SaveTensor());
        const std::string text = Read(dir / (std::string("site") + (sep[0] == '.' ? "A" : "B") + ".ovs"));
        const auto lines = text.find("\r\n");
        ASSERT_NE(lines, std::string::npos);
        const std::string body = text.substr(text.find("\r\n", lines + 2) + 2);
        EXPECT_EQ(body.substr(0, 26), "PBT Method :      n=35   <");
        EXPECT_EQ(body.substr(26, 6), cOrvaneFunctions().StringFormatORD(TextsOf(s.engine.Solution()).Axes[0], 0));
        EXPECT_EQ(body.substr(50, 4), std::string("0") + sep + "50");
        EXPECT_EQ(body.substr(56, 4), std::string("0") + sep + "00");
        EXPECT_EQ(body.substr(60, 16), "> .46 +/- .5    ");
        EXPECT_EQ(body.substr(96), s.Value(23) + "  " + s.Value(26) + "  35 # 1,0 / 1,2\r\n");
        // A second line comes without the heading.
        ASSERT_TRUE(s.engine.SaveTensor());
        const std::string again = Read(dir / (std::string("site") + (sep[0] == '.' ? "A" : "B") + ".ovs"));
        EXPECT_EQ(again.size(), text.size() + body.size());
    }
}

TEST_F(SolutionLine, NothingWithoutSolutionAndAWarningOnFailure)
{
    FakeMessageBox box;
    ScopedService<MessageBox> guard(box);
    Sheet s;
    s.Run({Datum("F1", {"80", "010", "", "", "09", "190"}), Datum("F2", {"80", "010", "", "", "09", "190"})});
    ChangeContext(s.engine, [&](EngineRunContext& c) { c.FilePathName = (dir / "noR.ovx").string(); });
    EXPECT_TRUE(s.engine.SaveTensor());  // no R: no line
    EXPECT_FALSE(std::filesystem::exists(dir / "noR.ovs"));

    s.Run({Datum("F1", kAll), Datum("F2", kAll)});
    s.ChangeResult([](PbtResult& r) { r.SigmaPl[1] = r.SigmaAz[1] = r.SigmaPl[2] = r.SigmaAz[2] = 0; });
    EXPECT_TRUE(s.engine.SaveTensor());
    EXPECT_FALSE(std::filesystem::exists(dir / "noR.ovs"));

    s.Run({Datum("F1", kAll), Datum("F2", kAll)});
    ChangeContext(s.engine, [&](EngineRunContext& c) { c.FilePathName = (dir / "missing" / "x.ovx").string(); });
    EXPECT_FALSE(s.engine.SaveTensor());
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().prompt.rfind("Error when processing PBT\r\nError ", 0), 0u) << box.Last().prompt;
    EXPECT_EQ(box.Last().title, "Saving Tensor parameters");
    EXPECT_EQ(box.Last().style, vb::vbExclamation);
}

}  // namespace
