#pragma once
// The processing worksheet's engines, one per method, created when the worksheet loads: stereonet
// (tab 1), statistics (3), P-B-T (4), rose diagrams (2), right dihedron (5), rotational
// optimisation (6 to 8), Mohr diagram (8), rotation (9). The worksheet owns them; its parts hold
// this value by reference and drive the engines they need (empty until the worksheet has loaded).
#include <memory>

class cProcessingStereoInterface;
class cProcessingStatInterface;
class cProcessingPBTInterface;
class cProcessingRosesInterface;
class cProcessingDiederInterface;
class cProcessingShearInterface;
class cProcessingMohrInterface;
class cProcessingRotationInterface;

struct ProcessingEngines {
  std::unique_ptr<cProcessingStereoInterface> oProcessingStereoInterface;
  std::unique_ptr<cProcessingStatInterface> oProcessingStatInterface;
  std::unique_ptr<cProcessingPBTInterface> oProcessingPBTInterface;
  std::unique_ptr<cProcessingRosesInterface> oProcessingRosesInterface;
  std::unique_ptr<cProcessingDiederInterface> oProcessingDiederInterface;
  std::unique_ptr<cProcessingShearInterface> oProcessingShearInterface;
  std::unique_ptr<cProcessingMohrInterface> oProcessingMohrInterface;
  std::unique_ptr<cProcessingRotationInterface> oProcessingRotationInterface;
};
