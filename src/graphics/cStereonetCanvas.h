#pragma once
// The drawing surface of a figure: the net and its border, the projection of lines and circles,
// the pen and the primitives, and the vector documents they write. Every drawing call paints the
// target picture, or, with one of the vector-export switches (EPS, EPS2, DXF, SVG) on, appends the
// equivalent text to the accumulated document text of that format. The canvas never writes a
// file: its owner collects the text, adds the trailer and has the exporting window write it.

#include <array>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "geometry/DirectionCosines.h"
#include "graphics/ExportSwitches.h"
#include "graphics/cSvgIdSet.h"

class Picture;
class cOrvaneFunctions;
class cOrvaneFileName;
class cOrvaneSub;

class cStereonetCanvas {
public:
    cStereonetCanvas();
    ~cStereonetCanvas();
    cStereonetCanvas(const cStereonetCanvas&) = delete;
    cStereonetCanvas& operator=(const cStereonetCanvas&) = delete;

    // Parts of SVG text (see SvgAppend): a number, a colour and an id to give out.
    struct SvgNumber {
        float value;
    };
    struct SvgColour {
        int color;
    };
    struct SvgUniqueId {
        const std::string& id;
    };

    // ---- Public variable -------------------------------------------------------------------
    double GreatCircle_LineWidth = 0;  // line width of data great circles (unset reads 0)

    // ---- Identity and files ------------------------------------------------------------------
    void ObjectID(const std::string& value) { mObjectID = value; }
    const std::string& ObjectID() const { return mObjectID; }
    void GroupID(const std::string& value) { mGroupID = value; }
    const std::string& GroupID() const { return mGroupID; }
    void FilePathName(const std::string& value) { mFilePathName = value; }
    const std::string& FilePathName() const { return mFilePathName; }
    void GraphicFileName(const std::string& value);
    const std::string& GraphicFileName() const { return mGraphicFileName; }

    // ---- Target and geometry -----------------------------------------------------------------
    void NetRadius(float value) { mNetRadius = value < 0 ? 0.0f : value; }
    float NetRadius() const { return mNetRadius; }
    void NetCx(float value) { mNetCx = value; }
    float NetCx() const { return mNetCx; }
    void NetCy(float value) { mNetCy = value; }
    float NetCy() const { return mNetCy; }
    void MagneticDeclination(int value) { mMagneticDeclination = value; }
    int MagneticDeclination() const { return mMagneticDeclination; }
    void Hemisphere(bool value) { mHemisphere = value; }
    bool Hemisphere() const { return mHemisphere; }
    void PROJECTION(bool value) { mPROJECTION = value; }
    bool PROJECTION() const { return mPROJECTION; }
    void BGColor(int value) { mBGColor = value; }
    void PCTHeightScale(float value) { mPCTHeightScale = value; }
    float PCTHeightScale() const { return mPCTHeightScale; }
    // The drawer only references the picture; the owner keeps it alive while drawing.
    void TransferPicture(Picture* picture) { mPicture = picture; }
    Picture* TransferPicture() const { return mPicture; }
    float PCTScaleHeight() const { return mPCTScaleHeight; }

    // ---- Display settings --------------------------------------------------------------------
    void BorderColor(int value) { mBorderColor = value; }
    void S1ArrowColor(int value) { mS1ArrowColor = value; }
    void S2ArrowColor(int value) { mS2ArrowColor = value; }
    void S3ArrowColor(int value) { mS3ArrowColor = value; }
    void DefaultColor(bool value) { mDefaultColor = value; }
    void SymbolSize(float value) { mSymbolSize = value < 0 ? 0.0f : value; }
    float SymbolSize() const { return mSymbolSize; }
    void DisplayMagNorth(bool value) { mDisplayMagNorth = value; }
    void NetDisplayPoles(bool value) { mNetDisplayPoles = value; }
    void NetDisplayGreatCircles(bool value) { mNetDisplayGreatCircles = value; }
    void NetDisplaySlipDirections(bool value) { mNetDisplaySlipDirections = value; }

    // ---- Accumulated vector texts ------------------------------------------------------------
    void NetEpsString(const std::string& value) { mNetEpsString = value; }
    const std::string& NetEpsString() const { return mNetEpsString; }
    void NetDXFString(const std::string& value) { mNetDXFString = value; }
    const std::string& NetDXFString() const { return mNetDXFString; }
    void NetSVGString(const std::string& value) { mNetSVGString = value; }
    const std::string& NetSVGString() const { return mNetSVGString; }
    // Hands the SVG text over without copying it; the drawer's text is empty afterwards.
    std::string TakeNetSVGString() { return std::exchange(mNetSVGString, std::string()); }
    // Makes room at once for the texts of the export switched on (bytes) and the SVG ids a
    // drawing will give out, so that a large figure is not copied as it grows. Call it after the
    // switches are set and before the document is opened; it changes no text.
    void ReserveVectorText(std::size_t bytes, std::size_t svgIds);

    // ---- Export switches ---------------------------------------------------------------------
    // All five at once, as an owner hands its own on before a drawing; one at a time below, as
    // a drawing switches a document off once its text is closed.
    void SetExports(const ExportSwitches& value) { mExports = value; }
    const ExportSwitches& Exports() const { return mExports; }
    void EPS(bool value) { mExports.EPS = value; }
    bool EPS() const { return mExports.EPS; }
    void DXF(bool value) { mExports.DXF = value; }
    bool DXF() const { return mExports.DXF; }
    void EPS2(bool value) { mExports.EPS2 = value; }
    bool EPS2() const { return mExports.EPS2; }
    void DXF2(bool value) { mExports.DXF2 = value; }
    bool DXF2() const { return mExports.DXF2; }
    void SVG(bool value) { mExports.SVG = value; }
    bool SVG() const { return mExports.SVG; }
    void Insert(bool value) { mInsert = value; }

    // ---- Rose settings -----------------------------------------------------------------------
    void RoseProjection(bool value) { mRoseProjection = value; }
    void RoseType(bool value) { mRoseType = value; }
    void RoseMovingAverageWeighting(bool value) { mRoseMovingAverageWeighting = value; }
    void RoseAperture(int value) { mRoseAperture = value; }
    void RoseWeightingFactor(float value) { mRoseWeightingFactor = value; }
    void RoseBinSize(int value) { mRoseBinSize = value; }
    void RoseFrequencyLines(bool value) { mRoseFrequencyLines = value; }
    void RoseBySubset(bool value) { mRoseBySubset = value; }
    void RoseOrder(int value) { mRoseOrder = value; }
    int RoseBinSize() const { return mRoseBinSize; }
    int RoseAperture() const { return mRoseAperture; }
    float RoseWeightingFactor() const { return mRoseWeightingFactor; }

    // ---- Further settings --------------------------------------------------------------------
    void EPSDrawColor(int color);
    void HistoFillColor(int value) { mHistoFillColor = value; }
    int HistoFillColor() const { return mHistoFillColor; }
    void SlipArrow_LineWidth(float value) { sngSlipArrow_LineWidth = value; }
    void SH_LineWidth(float value) { sngSH_LineWidth = value; }
    void LateralProjection(bool value) { mLateralProjection = value; }
    bool LateralProjection() const { return mLateralProjection; }
    void SlipTendency(bool value) { mSlipTendency = value; }
    void DilationTendency(bool value) { mDilationTendency = value; }
    void nRoseSubsets(int value) { mnRoseSubsets = value; }
    void ColorByFrohlich(bool value) { mColorByFrohlich = value; }
    void FrohlichBackColor(int value) { mFrohlichBackColor = value; }

    // Graphic settings by slot of the shared graphic property arrays; unlisted slots are ignored.
    void GraphicBooleans(int slot, int value);
    void GraphicIntegers(int slot, int value);
    void GraphicSingles(int slot, float value);
    void GraphicLongs(int slot, int value);
    void DisplayTextSize(int value);
    float TextScale() const { return mTextScale; }
    // On screen a text is never smaller than the read-outs' text beside the picture.
    static constexpr float kLeastScreenTextSize = 8.25f;
    // Whether the screen text of `size` (as GraphicDrawText takes it) is at least the least size:
    // a picture whose texts are all smaller is too small for them (its room decides, not the
    // size its texts are shown at).
    bool ScreenTextLegible(float size) const { return size * mTextScale >= kLeastScreenTextSize; }
    // The point size on screen of a text of `size` (as GraphicDrawText takes it), never below the
    // least size: the drawings size their texts by the picture's height, so a picture of another
    // height than its design height (Picture::DesignHeight) shows them at the size they have at
    // the design height: the same at every size of the picture.
    float ScreenTextSize(float size) const;
    // A length `u` of a drawing sized by its picture's height, as the texts beside it show it: on
    // screen the length it has at the picture's design height (texts keep their size there, so
    // the rows and margins of a legend keep theirs), in a document `u` itself.
    float TextUnit(float u) const;
    // Screen texts off: the picture shows its drawing without its texts (vector texts unchanged).
    void ScreenTexts(bool on) { mScreenTexts = on; }

    // ---- Documents ---------------------------------------------------------------------------
    void InitialiseNetGraphic();

    // ---- Pen setters and primitives ----------------------------------------------------------
    void GraphicDrawWidth(float LineWidth);
    void GraphicLineColor(int LineColor);
    void GraphicFillColor(int vData);
    void GraphicComment(const std::string& Comment);
    void GraphicDrawStyle(int LineStyle);
    void GraphicDrawCircle(float Cx, float Cy, float Radius, int intFill);
    void GraphicDrawArc(float Cx, float Cy, float Radius, float StartAzim, float EndAzim, int intFill,
                        bool bSector);
    void GraphicDrawSector(float Cx, float Cy, float Radius, float StartAzim, float EndAzim, bool bFilled);
    void GraphicTextFontName(int Value);
    void GraphicDrawCentralCross(float Cx, float Cy, float Radius);
    void GraphicDrawLine(float X1, float Y1, float X2, float Y2);
    // X and Y are used from element 1 to element Vertice (element 0 is not read).
    void GraphicDrawPolyLine(std::span<const float> X, std::span<const float> Y, int Vertice, int intFill,
                             bool bClosed);
    void GraphicDrawText(float Xpos, float Ypos, const std::string& strText, float FontSize, int TextColor,
                         int FontType);
    // The width, in drawing units, an export gives a text of FontSize: the reader of a file picks
    // its font, so each character is taken a little wider than a bold sans-serif's mean advance.
    // 0 on screen, whose texts are measured in the picture's own font as they are drawn.
    float ExportTextWidth(const std::string& strText, float FontSize) const;
    // The left end of a text meant to start at Xpos and to end by RightEdge: moved left as far as
    // the text needs to end there (never right of Xpos).
    float TextStartBefore(float Xpos, float RightEdge, const std::string& strText, float FontSize) const;

    // ---- Net ---------------------------------------------------------------------------------
    void DrawNet(bool bProcessingNet, bool bNetGrid, int lngNetGridColor);
    void DrawNetBorder(bool bProcessingNet, bool bInsert);

    // ---- Projection and circles --------------------------------------------------------------
    void RotationData(float RotPl, float RotAz, int RotAngle, int Step);
    void DrawGreatCircle(const std::string& PlotType, float Dip, float Dir, int DataColor, float ApicalAngle);
    void DrawSmallCircle(const std::string& PlotType, float Dip, float Dir, int DataColor, float ApicalAngle);

    // ---- Colour texts and graphic groups -----------------------------------------------------
    std::string NetEpsColor(int ActiveColor) const;
    std::string NetSVGColor(int ActiveColor) const;
    void GraphicGroupOpening(const std::string& GroupID);
    void GraphicGroupClosing();

    // ---- DXF entity and table writers --------------------------------------------------------
    std::string DXFlstyle(int LineStyle) const;
    std::string DXFheader() const;
    std::string DXFtable() const;
    std::string LwLine(float X1, float Y1, float X2, float Y2);
    // X and Y are used from element 1 to element Vertice.
    std::string LwPolyline(std::span<const float> X, std::span<const float> Y, int Vertice, bool bClosed);
    std::string LwHatch(std::span<const float> X, std::span<const float> Y, int Vertice);
    std::string DXFcircle(float Cx, float Cy, float Radius) const;
    std::string DXFtext(float X, float Y, const std::string& strText, int FontType, float TextHeight,
                        float TextRotation);
    void DXFInitiateENTITIES();
    void DXFTerminateEntitiesSection();
    std::string DXFcolor(int ActiveColor) const;
    static std::string IncrementHandle(const std::string& strHandle);

    // ---- Read-outs of the pen and the DXF state ----------------------------------------------
    float CurrentLineWidth() const { return mCurrentLineWidth; }
    int CurrentLineColor() const { return mCurrentLineColor; }
    int CurrentFillColor() const { return mCurrentFillColor; }
    int CurrentLineStyle() const { return mCurrentLineStyle; }
    const std::string& DXFHandle() const { return mDXFHandle; }
    // Red, green and blue of colour number index (0 to 255).
    std::array<int, 3> DXFColorTableEntry(int index) const;

protected:
    // Which export the primitives serve; none means the screen.
    bool AnyVectorOutput() const { return mExports.Any(); }
    float LineWidthW() const;  // CurrentLineWidth / PCTHeightScale as a 32-bit float
    int ScreenLineWidth() const;
    void AppendEps(const std::string& line);
    void AppendSvg(const std::string& line);
    // The escaped id attribute value of an SVG element: the id itself on its first use in the
    // document, with a suffix "_2", "_3" ... on repeats, so that ids stay unique.
    std::string SvgId(const std::string& id);

    // Parts of SVG text written straight onto the document, in order: texts as they stand,
    // numbers as Num writes them (SingleToDotString), colours as NetSVGColor writes them and
    // ids as SvgId gives them out. SvgAppendLine starts a new line at the current indent.
    template <class... Parts>
    void SvgAppend(const Parts&... parts) {
        (SvgPut(parts), ...);
    }
    template <class... Parts>
    void SvgAppendLine(const Parts&... parts) {
        SvgPut(std::string_view("\r\n"));
        SvgPut(SVGIndent);
        (SvgPut(parts), ...);
    }
    void SvgPut(std::string_view text) { mNetSVGString.append(text); }
    void SvgPut(char c) { mNetSVGString.push_back(c); }
    void SvgPut(SvgNumber number);
    void SvgPut(SvgColour colour);
    void SvgPut(SvgUniqueId id);
    // Numbers go as SvgNumber, never as characters.
    void SvgPut(int) = delete;
    void SvgPut(float) = delete;
    void SvgPut(double) = delete;
    void AppendDxf(const std::string& text) { mNetDXFString += text; }
    std::string Y(float y) const;  // PostScript / DXF y text of a picture y
    std::string CurrentDateTimeText() const;

    void EPSSetLineWidth(float width);
    void SetLineWidthValue(float width) { mCurrentLineWidth = width; }
    void AddCirclePoint(bool bReflect, double p, double a, float& x, float& y, int color);
    void ProjectionDistance(double p, double& r) const;
    void DXFcolorIndexTable();

    // Helpers of the drawing routines.
    void ProjectLine(double plungeRad, double azimuthRad, float& x, float& y) const;
    void NetPosition(float plungeDeg, float azimuthDeg, float& x, float& y) const;
    void DrawCirclePointBuffer();
    // One step around the axis of a great (half turn) or small (whole turn) circle: the angle
    // that turns the axis' plunge, and the cosine and tangent of the angle off its vertical plane.
    struct CircleTurn {
        double mu, cosLambda, tanLambda;
    };
    const std::vector<CircleTurn>& CircleTurns(bool great, float apicalAngle, int step);

    // Owned helpers.
    std::unique_ptr<cOrvaneFunctions> mFunctions;
    std::unique_ptr<cOrvaneFileName> mFileName;
    std::unique_ptr<cOrvaneSub> mSub;

    // Identity and files.
    std::string mObjectID, mGroupID, mFilePathName, mGraphicFileName;

    // Target and geometry.
    Picture* mPicture = nullptr;
    float mNetRadius = 0, mNetCx = 0, mNetCy = 0;
    float mPCTHeightScale = 1;
    float mPCTScaleHeight = 0;

    // Projection and display settings.
    int mMagneticDeclination = 0;
    bool mHemisphere = false, mPROJECTION = false, mLateralProjection = false;
    float mSymbolSize = 0;
    bool mDisplayMagNorth = false, mNetDisplayPoles = false;
    bool mNetDisplayGreatCircles = true, mNetDisplaySlipDirections = true;
    bool mDefaultColor = false;
    int mS1ArrowColor = 0, mS2ArrowColor = 0, mS3ArrowColor = 0;
    int mBGColor = 0, mBorderColor = 0;
    bool mInsert = false, mSlipTendency = false, mDilationTendency = false, mColorByFrohlich = false;
    int mFrohlichBackColor = 0;
    float mTextScale = 1;
    bool mScreenTexts = true;
    double Pole_Width = 0;

    // Rose settings.
    bool mRoseProjection = false, mRoseType = false, mRoseMovingAverageWeighting = false;
    bool mRoseFrequencyLines = false, mRoseBySubset = false;
    int mRoseAperture = 0, mRoseBinSize = 0, mRoseOrder = 0, mnRoseSubsets = 0;
    float mRoseWeightingFactor = 0;
    float mRoseMaxClassCentre = 0;
    int mHistoFillColor = 0;

    // Graphic settings (fields named after their settings keys).
    bool bPicture_Filled = true, bPicture_Border = true, bNet_Filled = false;
    int bNet_Ticks = 0;
    bool bSmallNet_Filled = false, bNet_CentralCross = false, bSlipStriae_Filled = false;
    bool bSmallNet_Line = false, bSHerrorBar_Filled = false, bHisto_LineDraw = false;
    bool bRose_LineDraw = false, bInsertNet_Ticks = false, bInsertNet_CentralCross = false;
    bool bStressAxis_DisplayCenter = false, bStressAxis_DisplayCenterBorder = false;
    int intDashPattern_Dash = 5, intDashPattern_Gap = 2, intDotPattern_Dash = 2, intDotPattern_Gap = 5;
    float intSlipArrow_Scale = 1.2f;
    int intSlipArrow_LineLength = 15, intSlipArrow_Head = 3, intSlipArrow_ApertureAngle = 45;
    int intSlipArrow_BarbLength = 10, intSH_LineLong = 10;
    float sngRose_Opacity = 0, sngPicture_BorderLineWidth = 0.7f, sngNet_BorderLineWidth = 1.5f;
    float sngSmallNet_BorderLineWidth = 0.7f, sngSlipStriae_Width = 3, sngSlipArrow_LineWidth = 1;
    float sngSH_LineWidth = 3, sngSHerrorArc_LineWidth = 3, sngSHerrorBar_LineWidth = 1;
    float sngHisto_LineWidth = 0, sngFocalMec_LineWidth = 1, sngStressAxis_Size = 0;
    float sngStressAxis_BorderLineWidth = 0, sngStressAxis_ExternalLineWidth = 0;
    int lngPictureBGColor = 0, lngPicture_BorderLineColor = 0, lngNet_FillColor = 0x80FFFF;
    int lngNet_BorderColor = 0, lngSmallNet_FillColor = 0x80FFFF, lngSmallNet_BorderColor = 0;
    int lngSHerrorBar_LineColor = 255, lngSHerrorBar_FillColor = 0xFF00, lngHisto_BorderColor = 0;
    int lngHisto_FillColor = 0, lngRose_BorderColor = 0, lngFocalMec_BorderColor = 255;
    int lngFocalMec_FillColor = 0xFF0000, lngStressAxis_FillColor = 0, lngStressAxis_BorderColor = 0;
    int lngStressAxis_ExternalColor = 0;

    // Current pen.
    float mCurrentLineWidth = 0.5f;
    int mCurrentLineColor = 0, mCurrentFillColor = 0, mCurrentLineStyle = 0;
    std::string SVGDashAttribute = " stroke-dasharray= \"none\"";
    float SVGStrokeOpacity = 1, SVGFillOpacity = 1;
    int DXFTextColor = 0;

    // Vector export.
    ExportSwitches mExports;
    std::string mNetEpsString, mNetDXFString, mNetSVGString;
    std::string SVGIndent;
    cSvgIdSet mSvgIdsUsed;                              // ids given out in the current SVG document
    std::unordered_map<std::string, int> mSvgIdRepeats; // last suffix given to an id
    std::string mSvgIdRepeat;                           // the last id given out with a suffix
    std::string mDXFHandle;
    std::array<std::array<int, 3>, 256> DXFColorTable{};

    // Working buffers: the traced circle, the assembled outline, the lateral rotations.
    std::array<float, 371> CirclePointX{}, CirclePointY{};
    int CirclePointCount = 0;
    bool KeepCirclePoints = false;
    int CircleStep = 0;
    std::array<float, 1001> OutlinePointX{}, OutlinePointY{};
    int OutlinePointCount = 0;
    struct CircleTurnTable {
        bool built = false;
        float apicalAngle = 0;
        int step = 0;
        std::vector<CircleTurn> turns;
    };
    CircleTurnTable mGreatCircleTurns, mSmallCircleTurns;
    RotationMatrixArray LateralRotation1{}, LateralRotation2{}, LateralRotation3{}, LateralRotation4{};

    // Writes the stroke and fill attributes that end an SVG shape element for a fill mode (0 fill
    // and outline, 1 outline only, 2 fill only), with its closing "/>"; false, and nothing
    // written, for any other mode.
    bool SvgAppendPaint(int intFill, float strokeWidth);

private:
    // The id as it is given out (not escaped): itself on its first use, else with its suffix.
    std::string_view UniqueSvgId(const std::string& id);
};
