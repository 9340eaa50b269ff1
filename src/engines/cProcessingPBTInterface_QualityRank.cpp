#include "engines/cProcessingPBTInterface.h"

#include <algorithm>

void cProcessingPBTInterface::QualityRankPBT(int nPlanes, int ntd, float sngDevMean, float /*sngDevSD*/,
                                             float CLw, float dtw, float Plen, float Slen,
                                             std::string& QRwsm, std::string& QRtensor, float& /*QI*/)
{
    int colour = 0;
    QualityRank(nPlanes, ntd, sngDevMean, CLw, dtw, Plen, Slen, QRwsm, QRtensor, colour);
    BackColor("lblPBTValue", 13, colour);
}

void cProcessingPBTInterface::QualityRank(int nPlanes, int ntd, float sngDevMean, float CLw, float dtw, float Plen,
                                          float Slen, std::string& QRwsm, std::string& QRtensor,
                                          int& meanDeviationColour)
{
    // Share of the initial data; no initial number counts as all data kept.
    if (ntd == 0) ntd = nPlanes;
    const float share = ntd > 0 ? static_cast<float>(nPlanes) / static_cast<float>(ntd) : 0.0f;

    struct Row {
        int level;
        float share;
        int n;
        float clw, dtw;
    };
    static constexpr Row rows[] = {{5, 0.6f, 25, 0.7f, 0.9f},
                                   {4, 0.4f, 15, 0.55f, 0.75f},
                                   {3, 0.3f, 10, 0.4f, 0.5f},
                                   {2, 0.15f, 6, 0.25f, 0.25f}};
    int level = 1;
    for (const Row& r : rows)
        if (share >= r.share && nPlanes >= r.n && CLw >= r.clw && dtw >= r.dtw) {
            level = r.level;
            break;
        }

    // The mean deviation caps the level and colours its label.
    int colour = QualityColourScale[1];
    if (sngDevMean > 40.0f) {
        level = 1;
        colour = QualityColourScale[5];
    } else if (sngDevMean > 35.0f) {
        level = std::min(level, 2);
        colour = QualityColourScale[4];
    } else if (sngDevMean > 30.0f) {
        level = std::min(level, 3);
        colour = QualityColourScale[3];
    } else if (sngDevMean > 27.0f) {
        level = std::min(level, 4);
        colour = QualityColourScale[2];
    }
    meanDeviationColour = colour;

    static const char* const letters[] = {"", "E", "D", "C", "B", "A"};
    QRwsm = letters[level];

    // The tensor rank is the worse of the data rank and the diversity of planes and lines.
    if (Plen <= 0.75f && Slen <= 0.75f && QRwsm <= "A")
        QRtensor = "A";
    else if (Plen <= 0.85f && Slen <= 0.85f && QRwsm <= "B")
        QRtensor = "B";
    else if (Plen <= 0.92f && Slen <= 0.92f && QRwsm <= "C")
        QRtensor = "C";
    else if (Plen <= 0.95f && Slen <= 0.95f && QRwsm <= "D")
        QRtensor = "D";
    else
        QRtensor = "E";
}
