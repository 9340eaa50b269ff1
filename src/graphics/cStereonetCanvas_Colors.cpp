// PostScript and SVG colour texts, graphic groups and comments.
#include <cmath>
#include <string>

#include "graphics/cStereonetCanvas.h"
#include "graphics/mVectorText.h"

namespace {

// A colour byte divided by 256, rounded to four decimals (halves to even), shortest text.
std::string EpsComponent(int byte) {
    // byte / 256 * 10000 = byte * 625 / 16 is exact in double precision.
    const long long n = static_cast<long long>(std::nearbyint(static_cast<double>(byte) * 625.0 / 16.0));
    // For a byte the whole part is 0, since 255 gives 9961 and so 0.9961. Byte 0 ends as a plain 0
    // without a point.
    std::string text = std::to_string(n / 10000);
    long long frac = n % 10000;
    if (frac != 0) {
        std::string digits = std::to_string(frac);
        // Restores the leading zeros lost in the integer: byte 8 gives 312.5, rounded to 312,
        // padded to 0312 and written as 0.0312.
        digits.insert(0, 4 - digits.size(), '0');
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return text;
}

}  // namespace

// The colour holds red in its lowest byte, then green, then blue. Outputs other than the two EPS
// flavours get an empty text.
std::string cStereonetCanvas::NetEpsColor(int ActiveColor) const {
    const std::string rgb = EpsComponent(ActiveColor & 0xFF) + " " + EpsComponent((ActiveColor >> 8) & 0xFF) +
                            " " + EpsComponent((ActiveColor >> 16) & 0xFF);
    // setcolor reads its numbers in the current colour space, so the space is named each time.
    if (mExports.EPS) return "/DeviceRGB setcolorspace " + rgb + " setcolor";
    if (mExports.EPS2) return rgb + " setrgbcolor";
    return std::string();
}

std::string cStereonetCanvas::NetSVGColor(int ActiveColor) const {
    return "rgb(" + std::to_string(ActiveColor & 0xFF) + "," + std::to_string((ActiveColor >> 8) & 0xFF) + "," +
           std::to_string((ActiveColor >> 16) & 0xFF) + ")";
}

// Must be paired with GraphicGroupClosing: in SVG it opens an element and deepens the indent by
// two spaces. Elsewhere the group leaves at most a comment.
void cStereonetCanvas::GraphicGroupOpening(const std::string& GroupID) {
    if (mExports.SVG) {
        SvgAppendLine("<g id= \"", SvgUniqueId{GroupID}, "\">");
        mGroupID = GroupID;
        SVGIndent += "  ";
    } else {
        GraphicComment(GroupID);
    }
}

void cStereonetCanvas::GraphicGroupClosing() {
    if (!mExports.SVG) return;
    // Shortened before the tag is written, so the closing tag lines up with its opening one. The
    // size test keeps the unsigned subtraction from wrapping.
    if (SVGIndent.size() > 1) SVGIndent.resize(SVGIndent.size() - 2);
    SvgAppendLine("</g>");
}

void cStereonetCanvas::GraphicComment(const std::string& Comment) {
    if (mExports.EPS) {
        AppendEps("% " + mVectorText::PsComment(Comment));
    } else if (mExports.DXF) {
        // 999 is DXF's group code for a comment.
        mNetDXFString += "\r\n999\r\n" + mVectorText::DxfText(Comment);
    } else if (mExports.SVG) {
        AppendSvg(SVGIndent + "<!-- " + mVectorText::SvgComment(Comment) + " -->");
    }
}
