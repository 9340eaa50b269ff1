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
        PlaneDip.assign(1, 0.0f);
        PlaneDipDir.assign(1, 0.0f);
        LinePlunge.assign(1, 0.0f);
        LineAzimuth.assign(1, 0.0f);
        SenseCode.assign(1, "");
        ActivationCode.assign(1, 0);
        DataWeight.assign(1, 0.0f);
    }

    // Adds a datum and returns its index.
    int Add(float dip, float dipDir, float plunge, float azimuth, const std::string& code,
            int activation = 0, float weight = 1.0f)
    {
        PlaneDip.push_back(dip);
        PlaneDipDir.push_back(dipDir);
        LinePlunge.push_back(plunge);
        LineAzimuth.push_back(azimuth);
        SenseCode.push_back(code);
        ActivationCode.push_back(activation);
        DataWeight.push_back(weight);
        return ne = static_cast<int>(DataWeight.size()) - 1;
    }

    // Mode 1 over data first to last.
    NodeArray Counts(int first, int last)
    {
        NodeArray counts{}, scratch{};
        std::vector<float> deviations(DataWeight.size(), 0.0f);
        GcalcNew(counts, scratch, deviations, 1, first, last);
        return counts;
    }
    NodeArray Counts() { return Counts(1, ne); }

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
        std::vector<float> deviations(DataWeight.size(), 0.0f);
        GcalcNew(g, diff, deviations, 1, 1, ne);
        GcalcNew(g, diff, deviations, 2, 1, ne);
        if (counts) *counts = g;
        if (lastDiff) *lastDiff = diff;
        return deviations;
    }
};
