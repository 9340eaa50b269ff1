// Pen setters, line styles, fonts, lines, polylines and texts: painted on the target picture or
// appended to the text of the active vector export.
#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonetCanvas.h"
#include "graphics/mVectorText.h"
#include "platform/forms/Picture.h"

namespace {

std::string Num(float value) { return mOrvaneMain::SingleToDotString(value); }

using N = cStereonetCanvas::SvgNumber;
using Rgb = cStereonetCanvas::SvgColour;
using Id = cStereonetCanvas::SvgUniqueId;

// The PostScript font line of the first flavour for a font code; unlisted codes get Helvetica
// so that the following "selectfont" always has a font name to select.
std::string EpsFontLine(int code) {
    switch (code) {
        case 10: return "  /Courier";
        case 11: return "  /Courier-Bold";
        case 20: return "  /Helvetica";
        case 21: return "  /Helvetica-Bold";
        case 30: return "  /Times";
        case 31: return "  /Times-Bold";
        case 40: return "  /Symbol";
        case 41: return "  /Symbol-Bold";
        default: return std::string();
    }
}

std::string Eps2FontLine(int code) {
    switch (code) {
        case 10: return "/Courier findfont";
        case 11: return "/Courier-Bold findfont";
        case 12: return "/Calibri findfont";
        case 14: return "/Times-New-Roman-PS findfont";
        case 20: return "/Helvetica findfont";
        case 21: return "/Helvetica-Bold findfont";
        case 22: return "/MS-Reference-Sans-Serif findfont";
        case 30: return "/Times findfont";
        case 31: return "/Times-Bold findfont";
        case 40: return "/Symbol findfont";
        case 41: return "/Symbol-Bold findfont";
        default: return "/Arial findfont";
    }
}

bool IsSymbolFont(int code) { return code == 40 || code == 41; }

std::string SvgFontFamily(int code) {
    switch (code) {
        case 10: case 11: return "Courier";
        case 20: case 21: return "sans-serif, Helvetica, Arial";
        case 30: case 31: return "Times";
        default: return std::string();
    }
}

}  // namespace

// ---- Pen setters ----------------------------------------------------------------------------

bool cStereonetCanvas::SvgAppendPaint(int intFill, float strokeWidth) {
    if (intFill == 0)
        SvgAppend(" stroke=\"", Rgb{mCurrentLineColor}, "\" stroke-width=\"", N{strokeWidth}, "\" fill=\"",
                  Rgb{mCurrentFillColor}, '"', SVGDashAttribute, " stroke-opacity=\"", N{SVGStrokeOpacity},
                  "\" fill-opacity=\"", N{SVGFillOpacity}, "\"/>");
    else if (intFill == 1)
        SvgAppend(" stroke=\"", Rgb{mCurrentLineColor}, "\" stroke-width=\"", N{strokeWidth}, "\" fill=\"none\"",
                  SVGDashAttribute, " stroke-opacity=\"", N{SVGStrokeOpacity}, "\"/>");
    else if (intFill == 2)
        SvgAppend(" stroke=\"none\" fill=\"", Rgb{mCurrentFillColor}, '"', SVGDashAttribute, " fill-opacity=\"",
                  N{SVGFillOpacity}, "\"/>");
    else
        return false;
    return true;
}

void cStereonetCanvas::GraphicDrawWidth(float LineWidth) {
    if (mPicture) {
        const float rounded = std::nearbyint(LineWidth);
        mPicture->DrawWidth(rounded == 0 ? 1.0f : std::nearbyint(LineWidth + 0.51f));
    }
    mCurrentLineWidth = LineWidth;
    if (mExports.EPS) AppendEps(Num(LineWidthW()) + " setlinewidth");
}

void cStereonetCanvas::EPSSetLineWidth(float width) {
    if (mExports.EPS) AppendEps(Num(width / mPCTHeightScale) + " setlinewidth");
}

void cStereonetCanvas::GraphicLineColor(int LineColor) {
    mCurrentLineColor = LineColor;
    if (mExports.EPS) AppendEps(NetEpsColor(LineColor));
}

void cStereonetCanvas::GraphicFillColor(int vData) { mCurrentFillColor = vData; }

void cStereonetCanvas::GraphicDrawStyle(int LineStyle) {
    mCurrentLineStyle = LineStyle;
    if (mExports.EPS || mExports.EPS2) {
        // A pattern of no dash and no gap is no pattern: PostScript refuses an array of zeros.
        const bool noDots = intDotPattern_Dash <= 0 && intDotPattern_Gap <= 0;
        const bool noDashes = intDashPattern_Dash <= 0 && intDashPattern_Gap <= 0;
        if (LineStyle == 0 || (LineStyle == 1 && noDots) || (LineStyle == 2 && noDashes))
            AppendEps("[ ]  0  setdash");
        else if (LineStyle == 1)
            AppendEps("[" + std::to_string(intDotPattern_Dash) + "  " + std::to_string(intDotPattern_Gap) +
                      "]  0  setdash");
        else if (LineStyle == 2)
            AppendEps("[" + std::to_string(intDashPattern_Dash) + "  " + std::to_string(intDashPattern_Gap) +
                      "]  0  setdash");
    } else if (mExports.DXF || mExports.DXF2) {
        // The DXF writers read the current line style.
    } else if (mExports.SVG) {
        if (LineStyle == 0)
            SVGDashAttribute = " stroke-dasharray= \"none\"";
        else if (LineStyle == 1)
            SVGDashAttribute = " stroke-dasharray= \"2,2\"";
        else if (LineStyle == 2)
            SVGDashAttribute = " stroke-dasharray= \"5,2\"";
    } else if (mPicture) {
        mPicture->DrawStyle(LineStyle == 0 ? vb::vbSolid : vb::vbDot);
    }
}

void cStereonetCanvas::GraphicTextFontName(int Value) {
    if (!mExports.EPS) return;
    const std::string line = EpsFontLine(Value);
    if (!line.empty()) AppendEps(line);
}

void cStereonetCanvas::GraphicDrawCentralCross(float Cx, float Cy, float Radius) {
    if (!mExports.EPS) return;
    const float d = Radius * 0.1f;
    AppendEps("% Draw central cross");
    AppendEps("  " + Num(Cx - d) + " " + Y(Cy) + " moveto");
    AppendEps("  " + Num(Cx + d) + " " + Y(Cy) + " lineto stroke");
    AppendEps("  " + Num(Cx) + " " + Num(mPCTScaleHeight - Cy - d) + " moveto");
    AppendEps("  " + Num(Cx) + " " + Num(mPCTScaleHeight - Cy + d) + " lineto stroke");
}

// ---- Lines and polylines --------------------------------------------------------------------

void cStereonetCanvas::GraphicDrawLine(float X1, float Y1, float X2, float Y2) {
    if (mExports.EPS) {
        AppendEps(Num(LineWidthW()) + " setlinewidth");
        AppendEps("  " + Num(X1) + " " + Y(Y1) + " moveto");
        AppendEps("  " + Num(X2) + " " + Y(Y2) + " lineto stroke");
    } else if (mExports.DXF) {
        AppendDxf(LwLine(X1, Y1, X2, Y2));
    } else if (mExports.EPS2) {
        AppendEps("newpath");
        AppendEps("  " + Num(X1) + " " + Y(Y1) + " moveto");
        AppendEps("  " + Num(X2) + " " + Y(Y2) + " lineto");
        AppendEps("  " + Num(LineWidthW()) + " setlinewidth");
        AppendEps("  " + NetEpsColor(mCurrentLineColor));
        AppendEps("stroke");
    } else if (mExports.DXF2) {
    } else if (mExports.SVG) {
        SvgAppendLine("<path id=\"", Id{mObjectID}, "\" d=\"M", N{X1}, ' ', N{Y1}, " L ", N{X2}, ' ', N{Y2},
                      "\" stroke=\"", Rgb{mCurrentLineColor}, "\" stroke-width=\"", N{LineWidthW()}, '"',
                      SVGDashAttribute, "/>");
    } else if (mPicture) {
        mPicture->DrawWidth(static_cast<float>(ScreenLineWidth()));
        mPicture->Line(X1, Y1, X2, Y2, mCurrentLineColor);
    }
}

void cStereonetCanvas::GraphicDrawPolyLine(std::span<const float> X, std::span<const float> Y_, int Vertice,
                                     int intFill, bool bClosed) {
    // Never read past the arrays the caller handed over.
    const int available = static_cast<int>(std::min(X.size(), Y_.size())) - 1;
    if (Vertice > available) Vertice = available;
    if (Vertice < 2) return;
    const bool fill = intFill == 0 || intFill == 2;
    const bool outline = intFill == 0 || intFill == 1;
    // The line width as the vector texts write it (the screen needs no text).
    const std::string W = AnyVectorOutput() ? Num(LineWidthW()) : std::string();

    auto eps2FillAndOutline = [&]() {
        if (fill) {
            AppendEps("  " + W + " setlinewidth");
            AppendEps("  " + NetEpsColor(mCurrentFillColor));
            AppendEps("gsave fill grestore");
        }
        if (outline) {
            AppendEps("  " + W + " setlinewidth");
            AppendEps("  " + NetEpsColor(mCurrentLineColor));
            AppendEps("stroke");
        }
    };

    if (Vertice == 2) {
        if (mExports.EPS) {
            AppendEps(NetEpsColor(mCurrentLineColor));
            AppendEps(W + " setlinewidth");
            AppendEps("  " + Num(X[1]) + " " + Y(Y_[1]) + " moveto");
            AppendEps("  " + Num(X[2]) + " " + Y(Y_[2]) + " lineto stroke");
        } else if (mExports.DXF) {
            AppendDxf(LwLine(X[1], Y_[1], X[2], Y_[2]));
        } else if (mExports.EPS2) {
            AppendEps("newpath");
            AppendEps("  " + Num(X[1]) + " " + Y(Y_[1]) + " moveto");
            AppendEps("  " + Num(X[2]) + " " + Y(Y_[2]) + " lineto");
            eps2FillAndOutline();
        } else if (mExports.DXF2) {
        } else if (mExports.SVG) {
            SvgAppendLine("<path d=\"M", N{X[1]}, ' ', N{Y_[1]}, " L ", N{X[2]}, ' ', N{Y_[2]}, "\" stroke=\"",
                          Rgb{mCurrentLineColor}, "\" stroke-width=\"", W, '"', SVGDashAttribute, "/>");
        } else if (mPicture) {
            mPicture->DrawWidth(static_cast<float>(ScreenLineWidth()));
            mPicture->Line(X[1], Y_[1], X[2], Y_[2], mCurrentLineColor);
        }
        return;
    }

    if (mExports.EPS) {
        AppendEps("/box");
        AppendEps("    {newpath");
        AppendEps("      " + Num(X[1]) + " " + Y(Y_[1]) + " moveto");
        for (int i = 2; i <= Vertice; ++i) AppendEps("      " + Num(X[i]) + " " + Y(Y_[i]) + " lineto");
        if (bClosed) AppendEps("      closepath");
        AppendEps("    }def");
        AppendEps("gsave");
        if (fill) {
            AppendEps(W + " setlinewidth");
            AppendEps(NetEpsColor(mCurrentFillColor));
            AppendEps("box fill");
        }
        if (outline) {
            AppendEps(W + " setlinewidth");
            AppendEps(NetEpsColor(mCurrentLineColor));
            AppendEps("box stroke");
        }
        AppendEps("grestore");
    } else if (mExports.DXF) {
        if (fill) AppendDxf(LwHatch(X, Y_, Vertice));
        if (outline) AppendDxf(LwPolyline(X, Y_, Vertice, bClosed));
    } else if (mExports.EPS2) {
        AppendEps("newpath");
        AppendEps("  " + Num(X[1]) + " " + Y(Y_[1]) + " moveto");
        for (int i = 2; i <= Vertice; ++i) AppendEps("  " + Num(X[i]) + " " + Y(Y_[i]) + " lineto");
        if (bClosed) mNetEpsString += " closepath";
        eps2FillAndOutline();
    } else if (mExports.DXF2) {
    } else if (mExports.SVG) {
        SvgAppendLine("<path id=\"", Id{mObjectID}, "\" d=\"M", N{X[1]}, ' ', N{Y_[1]});
        for (int i = 2; i <= Vertice; ++i) SvgAppend(" L ", N{X[i]}, ' ', N{Y_[i]});
        SvgAppend(bClosed ? " Z\"" : "\"");
        if (!SvgAppendPaint(intFill, LineWidthW()))  // keep the element well formed
            SvgAppend(" stroke=\"", Rgb{mCurrentLineColor}, "\" fill=\"none\"/>");
    } else if (mPicture) {
        mPicture->DrawWidth(static_cast<float>(ScreenLineWidth()));
        // The whole line in one call: one pass of the picture's pen instead of one per segment.
        std::vector<Picture::Point2> points;
        points.reserve(static_cast<size_t>(Vertice) + 1);
        for (int i = 1; i <= Vertice; ++i) points.push_back({X[i], Y_[i]});
        if (bClosed) points.push_back({X[1], Y_[1]});
        mPicture->Polyline(points, mCurrentLineColor);
    }
}

// ---- Texts ----------------------------------------------------------------------------------

float cStereonetCanvas::ExportTextWidth(const std::string& strText, float FontSize) const {
    // The em of each export, as GraphicDrawText writes its size: whole points of 4/3 units in
    // SVG, 1.3 times the size in PostScript (DXF's letters, as high as the size, are narrower).
    float em = 0.0f;
    if (mExports.SVG)
        em = std::nearbyint(FontSize * 1.1f) * 4.0f / 3.0f;
    else if (mExports.EPS || mExports.EPS2 || mExports.DXF)
        em = FontSize * 1.3f;
    // 0.62 em a character: above the mean advance of a bold sans-serif's letters and signs, and
    // above that of its digits (0.56 em), of which counts are made. A UTF-8 text counts its
    // characters, not its bytes.
    std::size_t characters = 0;
    for (const char c : strText) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return 0.62f * em * static_cast<float>(characters);
}

float cStereonetCanvas::TextStartBefore(float Xpos, float RightEdge, const std::string& strText,
                                        float FontSize) const {
    return std::min(Xpos, RightEdge - ExportTextWidth(strText, FontSize));
}

void cStereonetCanvas::GraphicDrawText(float Xpos, float Ypos, const std::string& strText, float FontSize,
                                 int TextColor, int FontType) {
    const float S = FontSize * 1.3f;
    const float D = FontSize * 1.3f / mPCTHeightScale + 4.0f;
    const float baseline = Ypos + D;
    if (mExports.EPS) {
        std::string font = EpsFontLine(FontType);
        if (font.empty()) font = "  /Helvetica";
        const std::string reencode = mVectorText::PsReencodeLine(font.substr(3), "  ");
        if (!reencode.empty()) AppendEps(reencode);
        AppendEps(font);
        AppendEps("  " + Num(S) + " selectfont");
        AppendEps(NetEpsColor(TextColor));
        AppendEps("  " + Num(Xpos) + " " + Y(baseline) + " moveto");
        AppendEps("  (" + mVectorText::PsString(strText) + ") show");
    } else if (mExports.DXF) {
        DXFTextColor = TextColor;
        // DXF knows no Symbol font: its letters are written as the Greek ones (\U+03C3 for sigma).
        const std::string text = IsSymbolFont(FontType) ? mVectorText::SymbolToUnicode(strText) : strText;
        AppendDxf(DXFtext(Xpos, Ypos + FontSize / mPCTHeightScale + 4.0f, text, FontType, FontSize, 0));
    } else if (mExports.EPS2) {
        const std::string font = Eps2FontLine(FontType);
        const std::string reencode = mVectorText::PsReencodeLine(font.substr(1, font.find(' ') - 1), "");
        if (!reencode.empty()) AppendEps(reencode);
        AppendEps(font);
        AppendEps("  " + Num(S) + " scalefont");
        AppendEps("  setfont");
        AppendEps("  newpath");
        AppendEps("  " + NetEpsColor(TextColor));
        AppendEps("  " + Num(Xpos) + " " + Y(baseline) + " moveto");
        AppendEps("  (" + mVectorText::PsString(strText) + ") show");
    } else if (mExports.DXF2) {
    } else if (mExports.SVG) {
        const int pt = static_cast<int>(std::nearbyint(FontSize * 1.1f));
        // Browsers draw a "Symbol" family with Latin letters: the Greek letters themselves, in
        // UTF-8, in the sans-serif family of the other texts.
        const bool symbol = IsSymbolFont(FontType);
        const std::string text = symbol ? mVectorText::SymbolToUnicode(strText) : strText;
        const int family = symbol ? FontType - 20 : FontType;
        SvgAppendLine("<text id=\"", Id{mObjectID}, "\" x=\"", N{Xpos}, "\" y=\"", N{baseline},
                      "\" font-family=\"", SvgFontFamily(family), "\" font-size=\"", std::to_string(pt),
                      "pt\" font-weight=\"bold\" stroke=\"none\" fill=\"", Rgb{TextColor},
                      "\" text-anchor=\"left\">", mVectorText::SvgEscape(text), "</text>");
    } else if (mPicture) {
        // No screen font is relied on for Greek letters: a Symbol-font text is drawn as the Greek
        // letters themselves in the family of the texts beside it.
        switch (FontType) {
            case 10: case 20: case 30: case 40: mPicture->FontName("verdana"); mPicture->FontBold(false); break;
            case 11: case 21: case 31: case 41: mPicture->FontName("verdana"); mPicture->FontBold(true); break;
            default: break;
        }
        if (FontSize == 0 || mTextScale == 0 || !mScreenTexts) return;
        // At least as high as the read-outs' text, and whole inside the picture: a text placed
        // across an edge is moved in, one larger than the picture is left out.
        mPicture->FontSize(ScreenTextSize(FontSize));
        const std::string shown = IsSymbolFont(FontType) ? mVectorText::SymbolToUnicode(strText) : strText;
        const float left = mPicture->ScaleLeft(), top = mPicture->ScaleTop();
        const float width = mPicture->ScaleWidth(), height = mPicture->ScaleHeight();
        float x = Xpos, y = Ypos;
        if (width > 0 && height > 0) {
            const float tw = mPicture->TextWidth(shown), th = mPicture->TextHeight(shown);
            if (tw > width || th > height) return;
            // A bold letter's ink may stand a pixel past its advance.
            x = std::clamp(x, left, std::max(left, left + width - tw - 1));
            y = std::clamp(y, top, top + height - th);
        }
        mPicture->CurrentX(x);
        mPicture->CurrentY(y);
        mPicture->ForeColor(TextColor);
        mPicture->Print(shown);
    }
}
