#pragma once

#include "geometry/DirectionCosines.h"
#include "geometry/cOrvaneFunctions.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

struct StressAxis;

// Orientation geometry: plunge/azimuth and vectors, poles, intersections,
// slip vectors and kinematic axes, notations, rotations, axis means,
// orthogonalisation, stress parameters, key filters and regime codes.
//
// Angles are 32-bit floats in degrees. Vectors are DirectionCosines (east,
// north, up; indexes 1 to 3). Planes are given as dip and dip direction and
// travel as their dip line. Data arrays are indexed from 1 (slot 0 unused).
// Output vectors may alias input vectors.
class cOrvaneSub {
public:
    // --- Direction cosines and vector geometry ---

    // Acute angle (0 to 90) between two orientations; a type "P" is a plane
    // (dip, dip direction), taken through its pole; any other type a line.
    float AngleOrientationData(const std::string& strType1, float Pl1, float Az1,
                               const std::string& strType2, float Pl2, float Az2);
    // Angle (0 to 180) between two vectors; 180 for exact opposites.
    void AngleVector(const DirectionCosines& Vecta, const DirectionCosines& Vectb,
                     float& Vectorangle);
    // Bisector of the acute angle between two lines; Vectc is left as it was
    // when the sum (or difference) has no length.
    void BissectingLine(const DirectionCosines& Vecta, const DirectionCosines& Vectb,
                        DirectionCosines& Vectc);
    // Plunge and azimuth to a unit vector.
    void cart(float sngPlunge, float sngAzimuth, float& Cx, float& Cy, float& cz);
    void cart(float sngPlunge, float sngAzimuth, DirectionCosines& v);
    // Vector to lower-hemisphere plunge and azimuth; the zero vector gives 0/0.
    void circ(float Cx, float Cy, float cz, float& sngPlunge, float& sngAzimuth);
    void circ(const DirectionCosines& v, float& sngPlunge, float& sngAzimuth);
    // ax2 made perpendicular to the unit vector ax1; ax3 = vec(ax1, ax2).
    void orthog(const DirectionCosines& ax1, DirectionCosines& ax2, DirectionCosines& ax3);
    // Pole of a plane from its dip line, or dip line from a pole (X2 may be X1).
    void polevec(const DirectionCosines& X1, DirectionCosines& X2);
    // Reads an orientation text ("45/120", either decimal sign); clamped.
    void StdOrient(const std::string& strOri, float& sngPlunge, float& sngAzimuth);
    // Reads an orientation text without clamping and gives its vector.
    void StdOrientVec(const std::string& strOri, DirectionCosines& Ordt, float& sngPlunge,
                      float& sngAzimuth);
    // Normalised vector product; zero for equal, parallel or opposite inputs.
    void vec(const DirectionCosines& X1, const DirectionCosines& X2, DirectionCosines& V);
    // Line of a point of a lower-hemisphere equal-area picture.
    void LineOrientation(float XCenter, float YCenter, float Radius, float Xline, float Yline,
                         float& Plunge, float& Azimuth);
    // Plane containing two lines.
    void PlaneOrientation(float Pl1, float Az1, float Pl2, float Az2, float& Dip, float& Dir);

    // --- Fault-slip vectors and kinematic axes ---

    void FaultSlipVector(float sngDip, float sngDir, float sngPlunge, float sngAzimuth,
                         const std::string& strSlip, std::string& strDSlip,
                         std::string& strSSlip, DirectionCosines& sngSlip);
    void FaultDataToDirectionCosines(float Dip, float Dir, float Pl, float Az,
                                     const std::string& StrSense, DirectionCosines& fp,
                                     DirectionCosines& Sl);
    void SlipFromVector(float sngDip, float sngDir, const DirectionCosines& slip,
                        std::string& strFullSilp);
    void FindSlipSense(float sngDip, float direction, float sngPlunge, float sngAzimuth,
                       float Sig1pl, float Sig1az, std::string& strDSlip, std::string& strSSlip);
    void AuxilliaryPlaneFromMovementPlane(float dipm, float dirm, float plungem, float azimuthm,
                                          const std::string& SlipM, std::string& fslipm,
                                          float& dipa, float& dira, float& plungea,
                                          float& azimutha, std::string& strFslipa);
    void AxesPBTfpfp(const DirectionCosines& Axna, const DirectionCosines& Axnb,
                     DirectionCosines& Axb, DirectionCosines& Axp, DirectionCosines& Axt,
                     DirectionCosines& Axsa, DirectionCosines& Axsb, float& Angle);
    void AxesPBTfps(const DirectionCosines& Axn, const DirectionCosines& Axs, float alpha,
                    DirectionCosines& Axb, DirectionCosines& Axp, DirectionCosines& Axt);
    // Axnt may be negated in place.
    void AxesPBTfptf(const DirectionCosines& Axnf, DirectionCosines& Axnt, DirectionCosines& Axb,
                     DirectionCosines& Axp, DirectionCosines& Axt, DirectionCosines& Axs,
                     float& alpha);

    // --- Plane and line notations ---

    // strFlag is not used.
    void FindDipDirFromStrike(const std::string& strStrike, const std::string& strDip,
                              std::string strFlag, float& sngDipOut, float& sngDir,
                              std::string& strStrikeDip, std::string& strDipDir);
    void FindStrikeFromDipDir(float sngDip, float sngDir, int opt, float& sngStrike,
                              std::string& strStrike, std::string& strDipNESW);
    void FindPitchFromPlungeAzimuth(float sngDip, float sngDir, float sngPlunge,
                                    float sngAzimuth, float& sngPitchAngle,
                                    std::string& strPitchDir);
    void FindPitchfromTrend(float sngDip, float sngDir, float sngTrend, float& sngPitchAngle,
                            std::string& strPitchDir);
    void FindRake(float sngDip, float sngDir, float sngPlunge, float sngAzimuth,
                  const std::string& strFullSlip, float& sngRake, std::string& strRake,
                  float& sngPitch);
    // An azimuth of -91 (N), -92 (S), -93 (E) or -94 (W) marks a pitch letter
    // that does not fit the plane.
    void FindPlungeFromPitch(float sngPitchAngle, const std::string& strPitchDir, float sngDip,
                             float sngDir, float& sngPlunge, float& sngAzimuth);
    void FindPlungefromRake(float sngDip, float sngDir, float sngStrike, float Rake,
                            float& sngPlunge, float& sngAzimuth, std::string& strFullSilp);
    void SetLineInPlane(float sngDip, float sngDir, float sngPlunge, float sngAzimuth,
                        float& NewPlunge, float& NewAzimuth, float& Angle);
    // Declination in whole degrees, east positive, west negative ("5W" -> -5,
    // "2.5E" -> 2, "-3" -> -3).
    int MagneticDeclination(const std::string& strD);
    void CheckOrientationData(const std::string& Indata, int InputMode, int InputType,
                              float& sngPlunge, float& sngAzimuth, std::string& strOutLabel);

    // --- Rotations ---

    void RotationMatrix(const DirectionCosines& Rotax, float RotAngle, RotationMatrixArray& rmat);
    void RotationFunction(const RotationMatrixArray& rmat, const DirectionCosines& Ori,
                          DirectionCosines& rOri);
    void RotateAxis(float& Pl, float& Az, const RotationMatrixArray& rmat);
    void AxisRotation(const DirectionCosines& S1, const DirectionCosines& S2,
                      const DirectionCosines& S3, const DirectionCosines& Rotax, float RotAngle,
                      DirectionCosines& S1rot, DirectionCosines& S2rot, DirectionCosines& S3rot);
    // AxIn and AxOut hold the three axis texts at indexes 1 to 3; they may be the same
    // array.
    void AxisRotation_Orthog(std::span<const std::string> AxIn, int RotationAxis,
                             int RotationAngle, std::span<std::string> AxOut);
    void RotateData(float& Dip, float& Dir, float& Pl, float& Az, std::string& Sense,
                    const RotationMatrixArray& rmat);
    void AdaptSense(float Az, const std::string& SenseOr, bool bTangentLineation,
                    std::string& Sense);

    // --- Axis means and orthogonalisation ---

    // What an entry of plunge 0 and azimuth 0 (dip 0, dip direction 0 for planes) stands for in
    // the arrays handed to axisMean: a datum like any other (a horizontal line to the north, a
    // horizontal plane), or, in arrays that hold 00/000 where a datum lacks the element (the slip
    // line of a plane alone), no datum.
    enum class ZeroOrientation { IsDatum, IsMissing };
    // Weighted mean of axes (lines, or planes through their poles; for planes Vm is the mean
    // plane's dip line). Every axis is turned into the half-space of the principal axis of their
    // orientation tensor before it is added, so the order of the data changes nothing; the mean
    // points downward (a horizontal one to the side most data point to, else an azimuth below 180). Rm is the resultant over the
    // sum of the weights; Ka = (N - 2) / (N - N Rm) with N the number of data of non-zero
    // weight, 0 where it is undefined (N 2 or fewer, Rm 1). A vertical mean plane takes the dip
    // direction most of its data have (weighted); on a tie it keeps its pole's azimuth.
    void axisMean(int n, const std::string& DataType, std::span<const float> Pl,
                  std::span<const float> Az, std::span<const float> w, DirectionCosines& Vm,
                  float& Vlen, float& VKa, float& Vcca,
                  ZeroOrientation zero = ZeroOrientation::IsMissing);
    // What the pair loop of IntersectionMean reports while it runs: Progress gets the outer
    // index (1 to n) before each outer step of the visit that sums, Accepted each intersection it
    // sums, in pair order (for lines the pole of the plane through the two lines). Stop is asked
    // with the outer index before each outer step of both visits; true ends the loop there, and
    // the outputs then hold only the pairs before that index (the caller drops them). Any may be
    // empty. Above CellsAbove usable data (and with no Accepted) the pairs are summed by cells,
    // as IntersectionMean says.
    static constexpr int kIntersectionCellsAbove = 5000;
    struct IntersectionVisit {
        std::function<void(int)> Progress;
        std::function<void(const DirectionCosines&)> Accepted;
        std::function<bool(int)> Stop;
        int CellsAbove = kIntersectionCellsAbove;
    };
    // Mean of the normalised vector products of every pair of usable data (weight not 0; every
    // entry is a datum, 00/000 included) whose axes are at least sngAngleLimit apart, summed
    // axially in double precision, each turned into the half-space of the principal axis of the
    // orientation tensor of the products kept (a first visit of the pairs sums it), so in any
    // order of the data; for planes the vectors are their poles. Vectors are made once per datum and the
    // angle is tested by its cosine (by the angle itself within a hair of the limit). With no
    // such pair the mean length is 0, Ka 0 and the cone angle 90.
    // With more usable data than the visit's CellsAbove, the axes are binned into a few thousand
    // cells on the sphere (AxisCells): every pair of two cells surely at least the limit apart
    // adds the product of the cells' mean axes once for each of its pairs, two cells surely
    // closer add nothing, and two cells on both sides of the limit are taken member by member (a
    // member and a cell surely beyond the limit from it by the product of the member and the
    // cell's mean axis, else pair by pair). The count of pairs is the same; the directions of the
    // far pairs are those of the mean axes that stand for them.
    void IntersectionMean(int n, const std::string& DataType, float sngAngleLimit,
                          std::span<const float> Pl, std::span<const float> Az,
                          std::span<const float> weight, DirectionCosines& Vm, float& Vlen,
                          float& VKa, float& Vcca, int& ij);
    void IntersectionMean(int n, const std::string& DataType, float sngAngleLimit,
                          std::span<const float> Pl, std::span<const float> Az,
                          std::span<const float> weight, DirectionCosines& Vm, float& Vlen,
                          float& VKa, float& Vcca, int& ij, const IntersectionVisit& visit);
    // AxIn and AxOut hold the three axis texts at indexes 1 to 3; they may be
    // the same array.
    void AxisOrthog(std::span<const std::string> AxIn, std::span<std::string> AxOut, int opt);
    // The same on the axes of a tensor (sigma 1, 2, 3 at indexes 0 to 2), computed as their
    // standard orientations: near-parallel axes become 90/000, 00/000, 00/090 in one decimal, a
    // made-orthogonal set takes the axes in three decimals, each axis as its text would read
    // back. False when the axes are left as given (already orthogonal).
    bool AxisOrthog(std::array<StressAxis, 3>& axes, int opt);
    void AxisOrthogVec(DirectionCosines& S1, DirectionCosines& S2, DirectionCosines& S3, int opt,
                       bool& bOrthog);
    void TwoAxisOrthogVec(DirectionCosines& S1, DirectionCosines& S2, int opt, bool& bOrthog);
    // Frequencyclass is enlarged to cn + 1 elements when shorter.
    void FrequencyDistribution(int n, std::span<const float> Data, std::span<const float> weight,
                               int cn, float ci, std::vector<float>& Frequencyclass);
    // norm is enlarged to cn + 1 elements when shorter.
    void FrequencyNormalisation(int cn, std::span<const float> Frequency,
                                std::vector<float>& norm, float& FreqMax);

    // --- Stress parameters ---

    float RprimeCalculation(const DirectionCosines& S1, const DirectionCosines& S2,
                            const DirectionCosines& S3, float R);

    // --- Key filters and line-circle intercepts ---

    // The character code to keep, 0 to drop the key.
    int ManageKeyAsciiForSingles(int KeyAscii);
    int ManageKeyAsciiForIntegers(int KeyAscii);
    // x and y use indexes 1 and 2.
    void IntersectingPoints(float xc, float yc, float r, float a, float b, float& Delta,
                            std::array<float, 3>& x, std::array<float, 3>& y);
    // Points hold x at index 1 and y at index 2; x and y are by value.
    void LineIntercept(const std::array<float, 3>& P1, const std::array<float, 3>& P2,
                       const std::array<float, 3>& P3, const std::array<float, 3>& P4, float x,
                       float y);

    // --- Regime codes ---

    void FrohlichRegimeFromDistance(float p, float b, float t, std::string& strRegime);
    void FrohlichRegimeFromPl(int Ppl, int Bpl, int Tpl, std::string& strRegime);

private:
    // Azimuth of a picture point seen from a centre (y grows downward).
    float PointAzimuth(float XCenter, float YCenter, float Xpoint, float Ypoint);

    cOrvaneFunctions mFunctions;
};
