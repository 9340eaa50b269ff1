#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingDiederInterface.h"

// A right dihedron engine with data added one by one, as the data transfer leaves them.
struct DihedraEngine : cProcessingDiederInterface {
    using NodeArray = std::array<float, NodeCount + 1>;

    DihedraEngine()
    {
        DiederInput in;
        in.PlaneDip.assign(1, 0.0f);
        in.PlaneDipDir.assign(1, 0.0f);
        in.LinePlunge.assign(1, 0.0f);
        in.LineAzimuth.assign(1, 0.0f);
        in.SenseCode.assign(1, "");
        in.ActivationCode.assign(1, 0);
        in.DataWeight.assign(1, 0.0f);
        Input(std::move(in));
    }

    // Adds a datum and returns its index.
    int Add(float dip, float dipDir, float plunge, float azimuth, const std::string& code,
            int activation = 0, float weight = 1.0f)
    {
        DiederInput in = Input();
        in.PlaneDip.push_back(dip);
        in.PlaneDipDir.push_back(dipDir);
        in.LinePlunge.push_back(plunge);
        in.LineAzimuth.push_back(azimuth);
        in.SenseCode.push_back(code);
        in.ActivationCode.push_back(activation);
        in.DataWeight.push_back(weight);
        Input(std::move(in));
        return DataCount();
    }

    // Mode 1 over data first to last.
    NodeArray Counts(int first, int last)
    {
        NodeArray counts{}, scratch{};
        std::vector<float> deviations(Input().DataWeight.size(), 0.0f);
        GcalcNew(counts, scratch, deviations, 1, first, last);
        return counts;
    }
    NodeArray Counts() { return Counts(1, DataCount()); }

    // The weighting switch the counting goes by, handed over in the input value.
    void Weighted(bool on)
    {
        DiederInput in = Input();
        in.Weighting = on;
        Input(std::move(in));
    }

    // Mode 1 then mode 2 over every datum; returns the counting deviations.
    std::vector<float> Deviations(NodeArray* counts = nullptr, NodeArray* lastDiff = nullptr)
    {
        NodeArray g{}, diff{};
        std::vector<float> deviations(Input().DataWeight.size(), 0.0f);
        GcalcNew(g, diff, deviations, 1, 1, DataCount());
        GcalcNew(g, diff, deviations, 2, 1, DataCount());
        if (counts) *counts = g;
        if (lastDiff) *lastDiff = diff;
        return deviations;
    }
};
