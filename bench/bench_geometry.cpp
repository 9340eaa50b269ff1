/*
 * Times the orientation arithmetic of cOrvaneSub on small, repeatable sets generated from index
 * formulas. One benchmark turns plunge and azimuth into direction cosines and back, one takes the
 * angle between neighbouring vectors, and one derives axes from faults by way of their pole and
 * slip vectors. Inputs are prepared before the timed loops, and results go to DoNotOptimize so
 * that the compiler cannot drop the work.
 */
#include "geometry/cOrvaneSub.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct Orientation {
    float plunge;
    float azimuth;
};

std::vector<Orientation> SampleOrientations()
{
    std::vector<Orientation> data;
    // The plunge stays within 0 to 90 and the azimuth within 0 to 359; i = 3 gives 111 % 91 = 20
    // and 159.
    for (int i = 0; i < 1000; ++i)
        data.push_back({static_cast<float>((i * 37) % 91), static_cast<float>((i * 53) % 360)});
    return data;
}

void OrientationToVectorAndBack(benchmark::State& state)
{
    cOrvaneSub sub;
    const std::vector<Orientation> data = SampleOrientations();
    for (auto _ : state) {
        for (const Orientation& o : data) {
            DirectionCosines v{};
            sub.cart(o.plunge, o.azimuth, v);
            float pl = 0.0f;
            float az = 0.0f;
            sub.circ(v, pl, az);
            benchmark::DoNotOptimize(pl);
            benchmark::DoNotOptimize(az);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(data.size()));
}
BENCHMARK(OrientationToVectorAndBack);

void AngleBetweenTwoVectors(benchmark::State& state)
{
    cOrvaneSub sub;
    const std::vector<Orientation> data = SampleOrientations();
    std::vector<DirectionCosines> vectors(data.size());
    for (std::size_t i = 0; i < data.size(); ++i)
        sub.cart(data[i].plunge, data[i].azimuth, vectors[i]);
    for (auto _ : state) {
        // Starts at 1 because each vector is paired with the one before it: 1000 vectors make 999
        // angles, the count reported as items below.
        for (std::size_t i = 1; i < vectors.size(); ++i) {
            float angle = 0.0f;
            sub.AngleVector(vectors[i - 1], vectors[i], angle);
            benchmark::DoNotOptimize(angle);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(vectors.size() - 1));
}
BENCHMARK(AngleBetweenTwoVectors);

void SlipVectorAndPbtAxesOfAFault(benchmark::State& state)
{
    cOrvaneSub sub;
    // Faults with slip lines in their planes, alternating senses.
    struct Fault {
        float dip, dir, plunge, azimuth;
        std::string sense;
    };
    std::vector<Fault> faults;
    for (int i = 0; i < 500; ++i) {
        const float dip = 20.0f + static_cast<float>(i % 60);
        const float dir = static_cast<float>((i * 47) % 360);
        float plunge = 0.0f;
        float azimuth = 0.0f;
        // Derives the slip line from a pitch of 10 to 79 degrees, measured from "S" for even i and
        // "N" for odd i.
        sub.FindPlungeFromPitch(static_cast<float>(10 + i % 70), i % 2 ? "N" : "S", dip, dir,
                                plunge, azimuth);
        // A negative azimuth is replaced by the dip direction while the plunge is kept, so no
        // stored fault carries a negative azimuth.
        if (azimuth < 0.0f)
            azimuth = dir;
        // Every third fault, from the first on, gets "IS" and the others "ND".
        faults.push_back({dip, dir, plunge, azimuth, i % 3 ? "ND" : "IS"});
    }
    for (auto _ : state) {
        for (const Fault& f : faults) {
            DirectionCosines pole{};
            DirectionCosines slip{};
            DirectionCosines b{};
            DirectionCosines p{};
            DirectionCosines t{};
            // Must come first, as it fills the pole and slip that AxesPBTfps reads.
            sub.FaultDataToDirectionCosines(f.dip, f.dir, f.plunge, f.azimuth, f.sense, pole, slip);
            sub.AxesPBTfps(pole, slip, 30.0f, b, p, t);
            benchmark::DoNotOptimize(t);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(faults.size()));
}
BENCHMARK(SlipVectorAndPbtAxesOfAFault);

} // namespace

BENCHMARK_MAIN();
