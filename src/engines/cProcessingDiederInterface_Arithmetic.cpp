#include "engines/cProcessingDiederInterface.h"

#include <cmath>

#include "geometry/mOrvaneMain.h"

cProcessingDiederInterface::NetSlot
cProcessingDiederInterface::InitialiseGeometry(float scaleWidth, float scaleHeight, bool bInsert)
{
    NetSlot s;
    s.Cx = scaleWidth == scaleHeight ? scaleWidth / 2.0f : scaleWidth / 2.0f + scaleWidth / 10.0f;
    s.Cy = scaleHeight / 2.0f;
    if (bInsert)
        s.Radius = 0.85f * s.Cy;
    else
        s.Radius = 0.74f * (s.Cx > s.Cy ? s.Cy : s.Cx);
    return s;
}

cProcessingDiederInterface::NetSlot cProcessingDiederInterface::SelNetGeometry(float scaleWidth,
                                                                               float scaleHeight)
{
    NetSlot s;
    s.Cx = scaleWidth / 2.0f;
    s.Cy = scaleHeight / 2.0f;
    s.Radius = 0.9f * s.Cx;
    return s;
}

int cProcessingDiederInterface::CountClass(float& count)
{
    if (!(count > 0.0f)) {
        count = 0.0f;
        return 0;
    }
    if (count >= 100.0f) {
        count = 100.0f;
        return 11;
    }
    return static_cast<int>(std::floor((count + 9.0f) / 10.0f));
}

float cProcessingDiederInterface::DefaultThresholdFactor(float CDmax, float CDMean, float CDSD,
                                                         bool bOneByOne)
{
    if (!(CDSD > 0.0f)) return 0.0f;
    const float z = bOneByOne ? (CDmax - CDMean) / CDSD : (CDmax - CDMean) / (2.0f * CDSD);
    return static_cast<float>(mOrvaneMain::RoundHalfEven(static_cast<double>(z) - 0.05, 1));
}

std::string cProcessingDiederInterface::RejectedIndex(const std::string& index,
                                                      const std::string& rejected)
{
    if (index.size() <= 2) return std::string();
    return index.substr(0, index.size() - 1) + rejected;
}

std::string cProcessingDiederInterface::RestoredIndex(const std::string& stored)
{
    if (stored.size() == 1) return stored + mOrvaneMain::DecimalSeparator + "0";
    return stored;
}

cProcessingDiederInterface::SHStatistics
cProcessingDiederInterface::SHmaxStatistics(std::span<const int> SHmax, int n)
{
    SHStatistics st;
    // Azimuths beyond the array passed are not there to count.
    if (static_cast<std::size_t>(n) >= SHmax.size()) n = static_cast<int>(SHmax.size()) - 1;
    if (n < 1) return st;
    std::vector<float> values(static_cast<std::size_t>(n) + 1, 0.0f);
    std::vector<float> weights(static_cast<std::size_t>(n) + 1, 0.0f);
    // Azimuths folded into 0..180 for the classes.
    for (int k = 1; k <= n; ++k) {
        float v = static_cast<float>(SHmax[k]);
        if (v >= 180.0f) v -= 180.0f;
        if (v < 0.0f) v += 180.0f;
        values[k] = v;
        weights[k] = 1.0f;
    }
    std::vector<float> classes, norm;
    oSub.FrequencyDistribution(n, values, weights, 36, 5.0f, classes);
    float freqMax = 0.0f;
    oSub.FrequencyNormalisation(36, classes, norm, freqMax);
    for (int c = 1; c <= 36; ++c) {
        st.Frequency[c] = static_cast<std::size_t>(c) < norm.size() ? norm[c] : 0.0f;
        st.Frequency[c + 36] = st.Frequency[c];
    }
    // Modal class: the first of the highest classes.
    float best = 0.0f;
    for (int c = 1; c <= 36; ++c) {
        if (st.Frequency[c] > best) {
            best = st.Frequency[c];
            st.Mode = 5.0f * c - 2.5f;
        }
    }
    // The raw azimuths brought within 80 degrees of the mode, then their mean and spread.
    for (int k = 1; k <= n; ++k) {
        float v = static_cast<float>(SHmax[k]);
        if (v >= st.Mode + 80.0f) v -= 180.0f;
        if (v < st.Mode - 80.0f) v += 180.0f;
        values[k] = v;
    }
    float mean = 0.0f, sd = 0.0f;
    oFunctions.StandartDev(n, false, values, weights, mean, sd);
    st.Mean = static_cast<float>(mOrvaneMain::RoundHalfEven(mean, 1));
    st.SD = static_cast<float>(mOrvaneMain::RoundHalfEven(sd, 1));
    return st;
}

float cProcessingDiederInterface::InsertArcCentre(int InsertStressSymbol, float SHMean,
                                                  float RPrime)
{
    const float r = 100.0f * RPrime;
    if (InsertStressSymbol == 3 || (InsertStressSymbol == 5 && r > 100.0f)) return SHMean;
    if (InsertStressSymbol == 4 || (InsertStressSymbol == 5 && r < 200.0f)) return SHMean + 90.0f;
    return SHMean;
}
