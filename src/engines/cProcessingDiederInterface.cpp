#include "engines/cProcessingDiederInterface.h"

#include "engines/cGridData.h"

cProcessingDiederInterface::cProcessingDiederInterface()
{
    cGridData().LoadGrid(NodeAzimuth, NodePlunge);
}
