// The engine's counting and stress ratio over its own node grid and intake.
#include "engines/cProcessingDiederInterface.h"

// Supplies the engine's own node grid to the overload that takes one; CountInt and R come back
// through the references.
void cProcessingDiederInterface::Rdetermination(std::span<const float> Opls,
                                                std::span<const float> Oazs,
                                                std::span<const float> Gcount, float Min,
                                                float Max, float& CountInt, float& R)
{
    Rdetermination(NodeGrid{NodeAzimuth, NodePlunge}, Opls, Oazs, Gcount, Min, Max, CountInt, R);
}

// Counts the data of the current intake over the engine's own nodes. The three spans are the
// caller's buffers, and mode and the node range are passed on unchanged.
void cProcessingDiederInterface::GcalcNew(std::span<float> Gcount, std::span<float> DiffGcount,
                                          std::span<float> CountDiff, int mode, int nStart,
                                          int nEnd)
{
    const NodeGrid nodes{NodeAzimuth, NodePlunge};
    CountDihedra(mIn, Options(), nodes, pgbCountingProgress, Gcount, DiffGcount, CountDiff, mode,
                 nStart, nEnd);
}
