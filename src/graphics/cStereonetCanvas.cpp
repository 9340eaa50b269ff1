/*
 * Keeps the settings of a drawing surface and writes the small pieces its vector documents are
 * built from. The slot setters copy numbered settings into fields, and the text size helpers turn
 * them into screen sizes with the help of the target picture's height. The export switches, which
 * must be set first, decide which document texts get room reserved and whether lengths are scaled
 * for the screen. EPS and SVG text grows by appending to one string per format, and each SVG id
 * first passes through the set of ids already given out.
 */
#include "graphics/cStereonetCanvas.h"
#include "graphics/mVectorText.h"
#include "platform/forms/Picture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "geometry/cOrvaneFileName.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"

cStereonetCanvas::cStereonetCanvas()
    : mFunctions(std::make_unique<cOrvaneFunctions>()),
      mFileName(std::make_unique<cOrvaneFileName>()),
      mSub(std::make_unique<cOrvaneSub>()) {
    // Display switches, pen and graphic-setting defaults are the member initialisers.
    DXFcolorIndexTable();
}

// Defined here, where the helper classes are complete: the header only forward declares them, and
// the unique_ptr members could not delete them there.
cStereonetCanvas::~cStereonetCanvas() = default;

void cStereonetCanvas::GraphicFileName(const std::string& value) {
    // An empty value leaves the stored name as it was.
    if (!value.empty()) mGraphicFileName = mFileName->GetFileNameExtension(value);
}

void cStereonetCanvas::EPSDrawColor(int color) {
    // Only the EPS switch counts here; with EPS2 alone nothing is written.
    if (mExports.EPS) AppendEps(NetEpsColor(color));
}

void cStereonetCanvas::GraphicBooleans(int slot, int value) {
    const bool b = value != 0;
    switch (slot) {
        case 0: bPicture_Filled = b; break;
        case 1: bPicture_Border = b; break;
        case 2: bNet_Filled = b; break;
        // Kept as the number itself, unlike the other slots, which reduce the value to on or off.
        case 3: bNet_Ticks = value; break;
        case 4: bSmallNet_Filled = b; break;
        case 5: bNet_CentralCross = b; break;
        case 6: bSlipStriae_Filled = b; break;
        case 7: bSmallNet_Line = b; break;
        case 15: bSHerrorBar_Filled = b; break;
        case 16: bHisto_LineDraw = b; break;
        case 18: bRose_LineDraw = b; break;
        case 21: bInsertNet_Ticks = b; break;
        case 24: bInsertNet_CentralCross = b; break;
        case 27: bStressAxis_DisplayCenter = b; break;
        case 28: bStressAxis_DisplayCenterBorder = b; break;
        default: break;
    }
}

void cStereonetCanvas::GraphicIntegers(int slot, int value) {
    switch (slot) {
        case 0: intDashPattern_Dash = value; break;
        case 1: intDashPattern_Gap = value; break;
        case 2: intDotPattern_Dash = value; break;
        case 3: intDotPattern_Gap = value; break;
        // The setting counts tenths above 1: a value of 2 gives 1.2, the field's default.
        case 7: intSlipArrow_Scale = static_cast<float>(value) / 10.0f + 1.0f; break;
        case 8: intSlipArrow_LineLength = value; break;
        case 9: intSlipArrow_Head = value; break;
        case 10: intSlipArrow_ApertureAngle = value; break;
        case 11: intSlipArrow_BarbLength = value; break;
        case 12: intSH_LineLong = value; break;
        default: break;
    }
}

void cStereonetCanvas::GraphicSingles(int slot, float value) {
    // The small addition turns a setting of 0 into 0.01, so no width set through v from a value of
    // zero or more is exactly zero. The opacity in slot 0 takes the plain value instead.
    const float v = value + 0.01f;
    switch (slot) {
        case 0: sngRose_Opacity = value; break;
        case 1: sngPicture_BorderLineWidth = v; break;
        case 3: sngNet_BorderLineWidth = v; break;
        case 5: sngSmallNet_BorderLineWidth = v; break;
        case 6: sngSlipStriae_Width = v; break;
        case 8: sngSlipArrow_LineWidth = v; break;
        // Added in double because the field is a double; going through v would carry float
        // rounding into it.
        case 9: Pole_Width = static_cast<double>(value) + 0.01; break;
        case 10: GreatCircle_LineWidth = static_cast<double>(value) + 0.01; break;
        case 12: sngSH_LineWidth = v; break;
        case 13: sngSHerrorArc_LineWidth = v; break;
        case 14: sngSHerrorBar_LineWidth = v; break;
        case 16: sngHisto_LineWidth = v; break;
        case 20: sngFocalMec_LineWidth = v; break;
        case 27: sngStressAxis_Size = v; break;
        case 28: sngStressAxis_BorderLineWidth = v; break;
        case 29: sngStressAxis_ExternalLineWidth = v; break;
        default: break;
    }
}

void cStereonetCanvas::GraphicLongs(int slot, int value) {
    switch (slot) {
        case 0: lngPictureBGColor = value; break;
        case 1: lngPicture_BorderLineColor = value; break;
        case 2: lngNet_FillColor = value; break;
        case 3: lngNet_BorderColor = value; break;
        case 4: lngSmallNet_FillColor = value; break;
        case 5: lngSmallNet_BorderColor = value; break;
        case 14: lngSHerrorBar_LineColor = value; break;
        case 15: lngSHerrorBar_FillColor = value; break;
        case 16: lngHisto_BorderColor = value; break;
        case 17: lngHisto_FillColor = value; break;
        case 18: lngRose_BorderColor = value; break;
        case 20: lngFocalMec_BorderColor = value; break;
        case 21: lngFocalMec_FillColor = value; break;
        // The same field that HistoFillColor sets, so the later of the two calls wins; slot 17
        // fills a separate field.
        case 25: mHistoFillColor = value; break;
        case 27: lngStressAxis_FillColor = value; break;
        case 28: lngStressAxis_BorderColor = value; break;
        case 29: lngStressAxis_ExternalColor = value; break;
        default: break;
    }
}

void cStereonetCanvas::DisplayTextSize(int value) {
    if (value == 2)
        mTextScale = 0.66667f;
    else if (value == 1)
        mTextScale = 0.8f;
    else
        mTextScale = 1.0f;
}

namespace {
// The picture's design height over its height: what a length sized by the height is multiplied
// by to keep the size it has at the design height.
float DesignRatio(const Picture* picture) {
    // Dividing as floats keeps the fraction: a design height of 300 and a height of 600 give 0.5.
    // Without a picture, or with a height that is not positive, the ratio is 1 and sizes stay
    // unscaled.
    if (picture && picture->DesignHeight() > 0 && picture->Height() > 0)
        return static_cast<float>(picture->DesignHeight()) / static_cast<float>(picture->Height());
    return 1.0f;
}
}  // namespace

float cStereonetCanvas::ScreenTextSize(float size) const {
    // The minimum is applied last, after both factors: size 10 at text scale 0.8 and ratio 1 gives
    // 8, which is raised to 8.25.
    return std::max(size * mTextScale * DesignRatio(mPicture), kLeastScreenTextSize);
}

float cStereonetCanvas::TextUnit(float u) const {
    if (AnyVectorOutput()) return u;
    return u * DesignRatio(mPicture);
}

// ---- Shared helpers of the primitives -------------------------------------------------------

float cStereonetCanvas::LineWidthW() const { return mCurrentLineWidth / mPCTHeightScale; }

int cStereonetCanvas::ScreenLineWidth() const {
    // Thin pens still need one pixel: 0.5, zero and negative widths would otherwise round to 0 or
    // below. Above that, halves go to the even number in the default rounding mode, so 1.5 and 2.5
    // both give 2.
    if (mCurrentLineWidth <= 0.5f) return 1;
    return static_cast<int>(std::nearbyint(mCurrentLineWidth));
}

void cStereonetCanvas::AppendEps(const std::string& line) {
    // The break goes before the line, so the text does not end in one and the next append starts
    // its own line.
    mNetEpsString += "\r\n";
    mNetEpsString += line;
}

namespace {

// Makes room in a text for bytes at once. A room of many megabytes is backed by large pages
// where the system offers them on request: the text is then written without a page fault
// every few kilobytes, which costs more than the writing itself on a virtual machine.
void Reserve(std::string& text, std::size_t bytes) {
    if (text.capacity() >= bytes) return;
    text.reserve(bytes);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kLarge = std::uintptr_t{2} << 20;
    // From 4 MiB up, at least one whole aligned 2 MiB page lies inside the buffer wherever it
    // starts.
    if (text.capacity() < 2 * kLarge) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(text.data());
    // The start is rounded up and the end down to 2 MiB, so the request covers only pages wholly
    // inside the buffer. A buffer from 3 MiB to 9 MiB gives the range 4 to 8 MiB.
    const std::uintptr_t first = (begin + kLarge - 1) & ~(kLarge - 1);
    const std::uintptr_t last = (begin + text.capacity()) & ~(kLarge - 1);
    // Only a hint: the result is ignored because the text works the same on ordinary pages.
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

} // namespace

void cStereonetCanvas::ReserveVectorText(std::size_t bytes, std::size_t svgIds) {
    // EPS and EPS2 share one text, as do DXF and DXF2, so either switch of a pair reserves it.
    if (mExports.EPS || mExports.EPS2) Reserve(mNetEpsString, bytes);
    if (mExports.DXF || mExports.DXF2) Reserve(mNetDXFString, bytes);
    if (mExports.SVG) {
        Reserve(mNetSVGString, bytes);
        mSvgIdsUsed.Reserve(svgIds);
    }
}

void cStereonetCanvas::AppendSvg(const std::string& line) {
    mNetSVGString += "\r\n";
    mNetSVGString += line;
}

std::string_view cStereonetCanvas::UniqueSvgId(const std::string& id) {
    // The view returned points into the caller's string on first use and into mSvgIdRepeat on a
    // repeat, so it must be used before that string goes away or the next repeat overwrites it.
    if (mSvgIdsUsed.Insert(id)) return id;
    int& suffix = mSvgIdRepeats[id];
    // A new map entry starts at 0 and is lifted to 1, so the first repeat gets "_2". The count is
    // kept, so later repeats continue from it instead of trying every suffix again.
    if (suffix < 1) suffix = 1;
    do {
        // The loop covers a suffixed name already taken as an id of its own: if "a" and "a_2" are
        // both in use, a repeat of "a" becomes "a_3".
        mSvgIdRepeat = id + "_" + std::to_string(++suffix);
    } while (!mSvgIdsUsed.Insert(mSvgIdRepeat));
    return mSvgIdRepeat;
}

std::string cStereonetCanvas::SvgId(const std::string& id) {
    // Uniqueness is settled on the raw id and escaping comes last, so the set holds unescaped ids,
    // just as in SvgPut.
    return mVectorText::SvgEscape(std::string(UniqueSvgId(id)));
}

void cStereonetCanvas::SvgPut(SvgUniqueId id) {
    const std::string_view unique = UniqueSvgId(id.id);
    // Printable ASCII other than the markup characters stands as it is.
    const bool plain = std::all_of(unique.begin(), unique.end(), [](char c) {
        // Bytes of 0x80 and above fail this test whether char is signed or not, so text outside
        // ASCII goes through SvgEscape.
        return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
    });
    if (plain)
        mNetSVGString.append(unique);
    else
        mNetSVGString += mVectorText::SvgEscape(std::string(unique));
}

void cStereonetCanvas::SvgPut(SvgNumber number) {
    char text[mOrvaneMain::kSingleTextSize];
    mNetSVGString.append(text, mOrvaneMain::SingleToDotChars(number.value, text));
}

void cStereonetCanvas::SvgPut(SvgColour colour) {
    // "rgb(red,green,blue)" of a colour stored as blue, green, red from the high byte down.
    char text[24] = "rgb(";
    char* p = text + 4;
    // Red sits in the lowest byte, so shifts 0, 8 and 16 give red, green and blue: 0x80FFFF
    // becomes "rgb(255,255,128)". The mask keeps each part within 0 to 255, so the longest text is
    // 16 characters and fits the buffer.
    for (int shift = 0; shift <= 16; shift += 8) {
        p = std::to_chars(p, text + sizeof text, (colour.color >> shift) & 0xFF).ptr;
        *p++ = shift < 16 ? ',' : ')';
    }
    // The length comes from p, as to_chars writes no terminating zero.
    mNetSVGString.append(text, static_cast<std::size_t>(p - text));
}

// Flips the axis, since picture y runs down and document y runs up: with a scale height of 100, y
// 30 is written as 70.
std::string cStereonetCanvas::Y(float y) const { return mOrvaneMain::SingleToDotString(mPCTScaleHeight - y); }
