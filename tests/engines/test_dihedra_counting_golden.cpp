// The counting's results pinned bit for bit over many settings and data: node counts, counting
// deviations and the last differences of every node, as the node-by-node counting first gave
// them. Any change of the counting's arithmetic or order that alters a single bit shows here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "DihedraTestSupport.h"

namespace {

// A small linear congruential generator, so the data are the same on every machine.
struct Lcg {
    std::uint64_t s;
    explicit Lcg(std::uint64_t seed) : s(seed * 2862933555777941757ULL + 3037000493ULL) {}
    std::uint32_t Next()
    {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(s >> 33);
    }
    float Uniform(float lo, float hi) { return lo + (hi - lo) * (Next() % 1000003) / 1000003.0f; }
    template <class T, std::size_t N> const T& Pick(const T (&a)[N]) { return a[Next() % N]; }
};

std::uint64_t Hash(const float* v, std::size_t n, std::uint64_t h = 1469598103934665603ULL)
{
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, &v[i], sizeof bits);
        for (int b = 0; b < 4; ++b) {
            h ^= (bits >> (8 * b)) & 0xFFu;
            h *= 1099511628211ULL;
        }
    }
    return h;
}

// Data of every kind: faults with their slip line in the plane, joints, stylolite peaks, codes
// the counting skips, weights of 0, flat and steep slip lines, and planes that pass exactly
// through grid nodes, so that nodes fall on the borders of dihedra and bands.
void AddMixedData(DihedraEngine& e, std::uint64_t seed, int n)
{
    static const char* const codes[] = {"NX", "ND", "NS", "E",  "IX", "ID", "IS", "C",  "NX",
                                        "IS", "TJ", "CJ", "HJ", "BA", "SA", "DJ", "SJ", "NJ",
                                        "IJ", "MJ", "XJ", "UJ", "BJ", "FA", "XA", "XX", "",
                                        "CD", "NX", "ID"};
    static const float exactDips[] = {0.01f, 89.99f, 45.0f, 30.0f, 60.0f, 0.0f, 90.0f, 15.0f};
    static const float exactDirs[] = {0.0f, 90.0f, 180.0f, 270.0f, 359.0f, 360.0f, 45.0f};
    static const float weights[] = {1.0f, 1.0f, 1.0f, 0.0f, 0.5f, 2.0f, 10.0f, 1.0f};
    Lcg r(seed);
    for (int i = 0; i < n; ++i) {
        float dip, dipDir, plunge, azimuth;
        const unsigned kind = r.Next() % 6;
        if (kind == 0) {
            // A plane through a grid node: dip equal to the node's plunge, dip direction its
            // azimuth, so the node lies on the plane within rounding.
            const int k = 1 + static_cast<int>(r.Next() % 384);
            dip = e.NodePlunges()[k] * 180.0f / 3.1416f;
            dipDir = e.NodeAzimuths()[k] * 180.0f / 3.1416f;
        } else if (kind == 1) {
            dip = r.Pick(exactDips);
            dipDir = r.Pick(exactDirs);
        } else {
            dip = r.Uniform(0.01f, 89.99f);
            dipDir = r.Uniform(0.0f, 359.9f);
        }
        static const float flatOrSteep[] = {0.01f, 0.02f, 0.5f, 1.0f, 1.99f, 2.0f,
                                            2.01f, 0.0f,  90.0f, 89.99f, 45.0f};
        if (r.Next() % 5 == 0) {
            plunge = r.Pick(flatOrSteep);
            azimuth = r.Next() % 2 ? r.Pick(exactDirs) : r.Uniform(0.0f, 359.9f);
        } else if (r.Next() % 4 == 0) {
            plunge = r.Uniform(0.01f, 89.99f);
            azimuth = r.Uniform(0.0f, 359.9f);
        } else {
            // Slip line in the plane, by its rake from the strike.
            const double kDeg = 3.14159265358979 / 180.0;
            const double rake = r.Uniform(0.0f, 180.0f);
            const double p = std::asin(std::sin(dip * kDeg) * std::sin(rake * kDeg)) / kDeg;
            const double a = dipDir - 90.0 + std::atan2(std::cos(dip * kDeg) * std::sin(rake * kDeg),
                                                        std::cos(rake * kDeg)) / kDeg;
            plunge = static_cast<float>(std::max(0.01, p));
            azimuth = static_cast<float>(std::fmod(a + 720.0, 360.0));
        }
        e.Add(dip, dipDir, plunge, azimuth, r.Pick(codes), static_cast<int>(r.Next() % 4),
              r.Pick(weights));
    }
}

struct Setting {
    float cone;
    bool smoothing, mJoint, weighting;
};

// Hashes of the counts, deviations and last differences for one setting, combined.
std::uint64_t CountingHash(const Setting& s, std::uint64_t seed)
{
    DihedraEngine e;
    AddMixedData(e, seed, 300);
    ChangeOptions(e, [&](DiederOptions& o) { o.ConeAngle = s.cone; });
    ChangeOptions(e, [&](DiederOptions& o) { o.Smoothing = s.smoothing; });
    ChangeOptions(e, [&](DiederOptions& o) { o.FaultsAsMJoint = s.mJoint; });
    e.Weighted(s.weighting);
    DihedraEngine::NodeArray counts{}, lastDiff{};
    const std::vector<float> cd = e.Deviations(&counts, &lastDiff);
    std::uint64_t h = Hash(counts.data(), counts.size());
    h = Hash(cd.data(), cd.size(), h);
    h = Hash(lastDiff.data(), lastDiff.size(), h);
    // Counts of a part of the data and of one datum alone, as the counting net of a datum asks.
    const auto part = e.Counts(17, 140);
    h = Hash(part.data(), part.size(), h);
    const auto one = e.Counts(5, 5);
    return Hash(one.data(), one.size(), h);
}

std::vector<Setting> Settings()
{
    std::vector<Setting> out;
    for (float cone : {0.0f, 7.5f, 15.0f, 30.0f, 60.0f})
        for (bool smoothing : {true, false})
            for (bool mJoint : {false, true})
                for (bool weighting : {false, true}) out.push_back({cone, smoothing, mJoint, weighting});
    return out;
}

// Recorded from the node-by-node counting, one per setting in the order of Settings().
const std::uint64_t kGolden[] = {
    0xd1185aac6d09abdcULL,
    0x884a1883af95872aULL,
    0x135ccb5d7104e6f3ULL,
    0x59490bb91358f32fULL,
    0xce958131eb9f5c09ULL,
    0xbb1e2ba1b28ef5b4ULL,
    0x6504b9ad03a358e2ULL,
    0x2e80e9b6f766aa26ULL,
    0x52abbc0a31b52409ULL,
    0x6bab9f114426a5b9ULL,
    0x88936d52e9b2d8abULL,
    0xcfe73e330695a8c7ULL,
    0x02bb875bfaf7105aULL,
    0xbc10af7d48a8a229ULL,
    0x2cf1965a2879b484ULL,
    0xf515bbc9bdfa8c0fULL,
    0x2ca81d137cec8c9eULL,
    0xefa429e1af7bfd3cULL,
    0xf11b8fe2f7dea65cULL,
    0x26459daa152fa108ULL,
    0xce01862fa7ee3705ULL,
    0x354995aa6fc3ba27ULL,
    0x5a4dc75d89f6b495ULL,
    0x65b0eb129be87c0fULL,
    0xa87d1b9cd28b89b8ULL,
    0x50b681bab41d3ffcULL,
    0x693cb6c910a117b9ULL,
    0xab4b1779c4aef538ULL,
    0xeb9988e9c7854a6cULL,
    0x5e78d0c23c61d97dULL,
    0x14248e9814690dcfULL,
    0x4587925b2a0a30baULL,
    0xba91d2ea5471a7e2ULL,
    0x6980694b43814f60ULL,
    0x038edc2ab4a79978ULL,
    0x0e3e36194a3c22d9ULL,
    0x1efa0b58cc6ef9fbULL,
    0x33ba8e9be1521f0fULL,
    0xe7910e200ec7dbebULL,
    0x2c3357205e1bf63bULL,
};

TEST(DihedraCountingGolden, CountsAreBitIdenticalOverManySettings)
{
    const auto settings = Settings();
    const bool record = std::getenv("ORVANE_RECORD_GOLDEN") != nullptr;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const Setting& s = settings[i];
        const std::uint64_t h = CountingHash(s, 1000 + i);
        if (record) {
            std::printf("    0x%016llxULL,\n", static_cast<unsigned long long>(h));
            continue;
        }
        ASSERT_LT(i, std::size(kGolden));
        EXPECT_EQ(h, kGolden[i]) << "cone " << s.cone << " smoothing " << s.smoothing
                                 << " faults as joints " << s.mJoint << " weighting "
                                 << s.weighting;
    }
}

} // namespace
