/*
 * Checks what InitialiseNetGraphic writes at the start of a figure: the header of the export
 * format that is switched on, followed by the rectangle around the picture. The fixture supplies a
 * fixed clock, a recording picture and a drawer, so dates and sizes in the headers are known in
 * advance. A test sets switches, fill and border options and colours first, then starts the
 * figure, and finally compares the text line by line or looks for fragments of it. Without an
 * export switch the start acts on the picture instead.
 */
#include <gtest/gtest.h>

#include "StereonetTestSupport.h"
#include "graphics/mVectorText.h"
#include "platform/services/FakeClock.h"
#include "platform/services/Services.h"

namespace {

// The order of the members matters: the clock exists before the guard that is built from it, and
// the picture before the drawer that is given its address. Destruction runs the other way, so the
// drawer goes first and the clock last.
class Documents : public ::testing::Test {
protected:
    Documents() : guard(clock) {
        s.TransferPicture(&pic);
        // The titles expected below show only net.eps, the part after the last slash.
        s.GraphicFileName("/tmp/out/net.eps");
    }
    FakeClock clock{DateTime{2024, 3, 5, 14, 7, 9}};
    ScopedService<Clock> guard;
    RecordingPicture pic{4800, 3600};
    cStereonet s;
};

TEST_F(Documents, FirstPostScriptFlavourHeaderAndPictureRectangle) {
    s.EPS(true);
    s.InitialiseNetGraphic();
    EXPECT_EQ(s.PCTScaleHeight(), 3600);
    const auto lines = SplitLines(s.NetEpsString());
    const auto& prolog = mVectorText::PsEncodingProlog();
    // The ranges below are cut at fixed offsets from begin(), so a text that is too short has to
    // stop the test here, before an iterator passes the end.
    ASSERT_GT(lines.size(), 12 + prolog.size());
    EXPECT_EQ((std::vector<std::string>{lines.begin(), lines.begin() + 11}),
              (std::vector<std::string>{
                  "%!PS-Adobe-3.0 EPSF-3.0", "%%Document-Fonts: Arial", "%%Title: Orvane - net.eps",
                  "%%Creator: Orvane EPS Writer, Halden Varrick", "%%CreationDate: 05/03/2024 14:07:09",
                  "%%BoundingBox: 0 0 4800 3600", "%%LanguageLevel: 2", "%%EndComments",
                  "/DeviceRGB setcolorspace 1 1 1 setcolor", "/Courier", "20 selectfont"}));
    // Then the Windows-1252 encoding of the texts, and the save that the trailer's grestore closes.
    EXPECT_EQ((std::vector<std::string>{lines.begin() + 11, lines.begin() + 11 + prolog.size()}), prolog);
    // Fill and border are both on by default, so the box is defined once as a procedure and then
    // used twice, for the fill and for the stroke. This gsave and grestore pair encloses the box
    // alone; the gsave in front of it remains open.
    EXPECT_EQ((std::vector<std::string>{lines.begin() + 11 + prolog.size(), lines.end()}),
              (std::vector<std::string>{"gsave", "% External_Border", "/box",
                  "    {newpath", "      0 3600 moveto", "      4800 3600 lineto", "      4800 0 lineto",
                  "      0 0 lineto", "      closepath", "    }def", "gsave", "0.7 setlinewidth",
                  "/DeviceRGB setcolorspace 0 0 0 setcolor", "box fill", "0.7 setlinewidth",
                  "/DeviceRGB setcolorspace 0 0 0 setcolor", "box stroke", "grestore"}));
    // Drawing the rectangle leaves its own object id in the drawer.
    EXPECT_EQ(s.ObjectID(), "_contour");
}

// The switches handed on as one value open exactly the document they name, and none with every
// switch off; the value tells whether any document is written.
TEST_F(Documents, SwitchesHandedOnTogetherOpenTheDocumentTheyName) {
    const struct {
        ExportSwitches switches;
        bool any;
        const char *eps, *dxf, *svg;  // the first line of each text, "" for none
    } cases[] = {
        {{}, false, "", "", ""},
        {{.EPS = true}, true, "%!PS-Adobe-3.0 EPSF-3.0", "", ""},
        {{.EPS2 = true}, true, "%!PS-Adobe-3.0 EPSF-3.0", "", ""},
        {{.DXF = true}, true, "", "999", ""},
        {{.DXF2 = true}, true, "", "", ""},
        {{.SVG = true}, true, "", "", "<?xml version=\"1.0\"  encoding=\"UTF-8\" standalone=\"no\"?>"},
    };
    // Without a line break find gives npos, and substr then returns the whole text, so an empty
    // text stays "".
    const auto first = [](const std::string& text) { return text.substr(0, text.find("\r\n")); };
    for (const auto& c : cases) {
        // A new drawer for each case keeps the switches and texts of one case out of the next.
        cStereonet d;
        d.TransferPicture(&pic);
        d.GraphicFileName("/tmp/out/net.eps");
        d.SetExports(c.switches);
        EXPECT_EQ(d.Exports(), c.switches);
        EXPECT_EQ(c.switches.Any(), c.any);
        d.InitialiseNetGraphic();
        SCOPED_TRACE(std::string(c.eps) + c.dxf + c.svg);
        EXPECT_EQ(first(d.NetEpsString()), c.eps);
        EXPECT_EQ(first(d.NetDXFString()), c.dxf);
        EXPECT_EQ(first(d.NetSVGString()), c.svg);
        // Only the second PostScript flavour is a page of its own.
        EXPECT_EQ(d.NetEpsString().find("%%Page: 1") != std::string::npos, c.switches.EPS2);
    }
}

TEST_F(Documents, SecondPostScriptFlavourHeader) {
    s.EPS2(true);
    s.GraphicBooleans(0, 0);  // outline only
    // 255 has only its low byte set, which is red, so the border colour below reads 0.9961 0 0
    // (255/256 to four places).
    s.GraphicLongs(1, 255);
    s.InitialiseNetGraphic();
    auto lines = SplitLines(s.NetEpsString());
    const auto& prolog = mVectorText::PsEncodingProlog();
    ASSERT_GT(lines.size(), 9 + prolog.size());
    EXPECT_EQ((std::vector<std::string>{lines.begin() + 9, lines.begin() + 9 + prolog.size()}), prolog);
    // The encoding block has been compared on its own, so taking it out lets the rest be checked
    // in one piece: nine header lines, then gsave and the outline.
    lines.erase(lines.begin() + 9, lines.begin() + 9 + prolog.size());
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "%!PS-Adobe-3.0 EPSF-3.0", "%%Document-Fonts: Arial", "%%Title: Orvane - net.eps",
                  "%%Creator: Orvane EPS Writer, Halden Varrick", "%%CreationDate: 05/03/2024 14:07:09",
                  "%%BoundingBox:   0   0  4800  3600", "%%Page: 1", "%%LanguageLevel: 2", "%%EndComments", "gsave",
                  "newpath", "  0 3600 moveto", "  4800 3600 lineto", "  4800 0 lineto", "  0 0 lineto closepath",
                  "  0.7 setlinewidth", "  0.9961 0 0 setrgbcolor", "stroke"}));
}

TEST_F(Documents, SvgHeaderAndExternalBorderGroup) {
    s.SVG(true);
    // The path is cut at the backslashes as well. The title keeps the extension while the id of
    // the main group drops it, and in both the ampersand must be escaped for the XML to stay well
    // formed.
    s.GraphicFileName("C:\\Data\\Site & co.svg");
    s.GraphicBooleans(1, 0);  // fill only
    s.GraphicLongs(0, 0xFFFFFF);
    s.InitialiseNetGraphic();
    EXPECT_EQ(SplitLines(s.NetSVGString()),
              (std::vector<std::string>{
                  "<?xml version=\"1.0\"  encoding=\"UTF-8\" standalone=\"no\"?>",
                  "<svg id =\"SVG_Graphic\" width=\"4800\" height=\"3600\"",
                  "   xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"  version=\"1.2\" "
                  "baseProfile=\"tiny\">",
                  "  <title  id= \"title\">Orvane SVG Document: Site &amp; co.svg</title>",
                  "  <desc id= \"description\"> Generated by Orvane SVG Writer, Halden Varrick on 05/03/2024 "
                  "14:07:09</desc>",
                  "  <defs id= \"definitions\">", "    <LinearGradient id = \"Gradient_horizontal\">",
                  "      <stop offset=\"0%\" stop-color = \"red\"/>", "      <stop offset=\"50%\" stop-color = \"yellow\"/>",
                  "      <stop offset=\"100%\" stop-color = \"blue\"/>", "    </LinearGradient>",
                  "    <LinearGradient id = \"Gradient_Vertical\" x1=\"0\" x2=\"0\" y1=\"0\" y2=\"1\">",
                  "      <stop offset=\"0%\" stop-color = \"red\"/>", "      <stop offset=\"50%\" stop-color = \"yellow\"/>",
                  "      <stop offset=\"100%\" stop-color = \"blue\"/>", "    </LinearGradient>", "  </defs>",
                  " <g id =\"Site &amp; co\" fill=\"none\" stroke=\"black\" stroke-width=\"1\" fill-rule=\"evenodd\" "
                  "stroke-linecap=\"square\" stroke-linejoin=\"bevel\">",
                  "    <g id= \"External_Border\">",
                  "      <path id=\"_contour\" d=\"M0 0 L 4800 0 L 4800 3600 L 0 3600 Z\" stroke=\"none\" "
                  "fill=\"rgb(255,255,255)\" stroke-dasharray= \"none\" fill-opacity=\"1\"/>",
                  "    </g>"}));
    EXPECT_EQ(s.GroupID(), "External_Border");
    // The border group has been closed again, so the indentation is back at the four blanks it was
    // opened with.
    EXPECT_EQ(cStereonetProbe::SVGIndent(s), "    ");
}

TEST_F(Documents, DxfHeaderSectionsAndHandleSeed) {
    RecordingPicture small(400, 300);
    s.TransferPicture(&small);
    s.DXF(true);
    // With fill and border both off no entity is written, which is why the handle is still at its
    // seed and the text ends at the opened section.
    s.GraphicBooleans(0, 0);
    s.GraphicBooleans(1, 0);
    s.InitialiseNetGraphic();
    const auto lines = SplitLines(s.NetDXFString());
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "999");
    // rfind with start position 0 can match only at the beginning, so this tests a prefix and
    // leaves the version open.
    EXPECT_EQ(lines[1].rfind("DXF created by Orvane program, version ", 0), 0u);
    const std::string& t = s.NetDXFString();
    EXPECT_NE(t.find("  9\r\n$EXTMAX\r\n 10\r\n400\r\n 20\r\n300\r\n 30\r\n0\r\n"), std::string::npos);
    // The centre of the view is half the picture size, 400/2 = 200 and 300/2 = 150; the ratio
    // looked for next is 400/300 = 1.3333.
    EXPECT_NE(t.find(" 12\r\n200\r\n 22\r\n150\r\n"), std::string::npos);
    EXPECT_NE(t.find(" 40\r\n360\r\n 41\r\n1.3333\r\n"), std::string::npos);
    EXPECT_NE(t.find(" 90\r\n     2175\r\n"), std::string::npos);
    // In a DXF line pattern a positive length is a dash and a negative one a gap, so DOT is 2
    // drawn and 5 left out, and group 73 announces these two elements.
    EXPECT_NE(t.find("  2\r\nDOT\r\n 70\r\n0\r\n  3\r\n. . . .\r\n 72\r\n65\r\n 73\r\n2\r\n 49\r\n2\r\n 49\r\n-5\r\n"),
              std::string::npos);
    EXPECT_NE(t.find("  3\r\n*PAPER_SPACE\r\n1\r\n\r\n0\r\nENDBLK\r\n  5\r\n1D\r\n"), std::string::npos);
    // The sections in their order, ending with the opened ENTITIES section.
    const std::vector<std::string> sections{"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES"};
    std::string::size_type at = 0;
    for (const auto& name : sections) {
        // Each search begins where the previous section was found, so a section in the wrong order
        // is not found and the test stops.
        const auto pos = t.find("  0\r\nSECTION\r\n  2\r\n" + name, at);
        ASSERT_NE(pos, std::string::npos) << name;
        at = pos;
    }
    // 27 is the length of the expected ending with its three line breaks: 5 + 9 + 5 + 8
    // characters.
    EXPECT_EQ(t.substr(t.size() - 27), "  0\r\nSECTION\r\n  2\r\nENTITIES");
    EXPECT_EQ(s.DXFHandle(), "200999F");
    // As many ends as starts means that each table is closed.
    EXPECT_EQ(CountOf(t, "  0\r\nTABLE\r\n"), 9);
    EXPECT_EQ(CountOf(t, "  0\r\nENDTAB\r\n"), 9);
}

TEST_F(Documents, DxfExternalBorderIsCommentHatchAndClosedPolyline) {
    RecordingPicture small(400, 300);
    s.TransferPicture(&small);
    s.DXF(true);
    s.InitialiseNetGraphic();
    const std::string& t = s.NetDXFString();
    // The fill comes first and takes the first handle after the seed 200999F; the outline follows
    // with the next one. A later entity would lie on top in the same way.
    const auto pos = t.find("ENTITIES\r\n999\r\nExternal_Border\r\n  0\r\nHATCH\r\n  5\r\n2010000\r\n");
    ASSERT_NE(pos, std::string::npos);
    EXPECT_NE(t.find("  0\r\nLWPOLYLINE\r\n  5\r\n2010001\r\n", pos), std::string::npos);
    // Flag 129 is 128 plus 1 for a closed polyline. DXF counts y upwards, so the top left corner
    // of the picture, y = 0, is written as 300 - 0 = 300.
    EXPECT_NE(t.find(" 70\r\n129\r\n 10\r\n0\r\n 20\r\n300\r\n 10\r\n400\r\n 20\r\n300\r\n"), std::string::npos);
}

TEST_F(Documents, OnlyTheFirstSwitchWritesAHeader) {
    s.EPS(true);
    s.SVG(true);
    s.NetSVGString("old");
    s.InitialiseNetGraphic();
    // Only the beginning is compared, since the text may have grown behind "old".
    EXPECT_EQ(s.NetSVGString().rfind("old", 0), 0u);  // no SVG header replaced the text
    EXPECT_EQ(s.NetSVGString().find("<?xml"), std::string::npos);
    EXPECT_EQ(s.NetEpsString().rfind("%!PS-Adobe-3.0 EPSF-3.0", 0), 0u);

    cStereonet t;
    RecordingPicture p(100, 50);
    t.TransferPicture(&p);
    t.DXF2(true);
    // DXF2 is the switch that counts here, and it has no header of its own, so SVG gets none
    // either and no handle seed is set. The picture height is taken over all the same.
    t.SVG(true);
    t.NetDXFString("keep");
    t.InitialiseNetGraphic();
    EXPECT_EQ(t.NetDXFString(), "keep");
    EXPECT_EQ(t.NetSVGString().find("<?xml"), std::string::npos);
    EXPECT_EQ(t.NetSVGString().find("<path"), std::string::npos);  // the rectangle goes nowhere under DXF2
    EXPECT_EQ(t.DXFHandle(), "");
    EXPECT_EQ(t.PCTScaleHeight(), 50);
}

TEST_F(Documents, ScreenStartClearsToTheBackgroundWithoutTouchingTexts) {
    s.ObjectID("id");
    // Switching the fill off does not keep the background colour from reaching the picture.
    s.GraphicBooleans(0, 0);
    s.GraphicLongs(0, 0x00FF00);
    s.InitialiseNetGraphic();
    EXPECT_EQ(pic.BackColor(), 0x00FF00);
    EXPECT_EQ(pic.eraseCount, 1);
    EXPECT_EQ(s.ObjectID(), "id");
    EXPECT_EQ(s.NetEpsString(), "");
}

TEST_F(Documents, NoRectangleWithoutFillOrBorderAndEmptyFileName) {
    cStereonet t;
    t.TransferPicture(&pic);
    t.EPS(true);
    t.GraphicBooleans(0, 0);
    t.GraphicBooleans(1, 0);
    t.InitialiseNetGraphic();
    const auto lines = SplitLines(t.NetEpsString());
    // Eleven header lines and the final gsave make 12, and the encoding block lies between them.
    EXPECT_EQ(lines.size(), 12u + mVectorText::PsEncodingProlog().size());  // the header alone
    EXPECT_EQ(lines.back(), "gsave");
    EXPECT_EQ(lines[2], "%%Title: Orvane - ");
}

TEST_F(Documents, TitleWithLineBreakStaysAComment) {
    cStereonet t;
    t.TransferPicture(&pic);
    // If the line break survived, showpage.eps would stand on a line of its own, outside the
    // comment, and be read as PostScript code.
    t.GraphicFileName("a\nshowpage.eps");
    t.EPS(true);
    t.InitialiseNetGraphic();
    EXPECT_EQ(SplitLines(t.NetEpsString())[2], "%%Title: Orvane - a showpage.eps");
    // A comment stays 7-bit: characters beyond ASCII become "?".
    t.GraphicFileName("Vallée—1.eps");
    // Starting again replaces the earlier document, so index 2 is the new title. One character
    // gives one question mark, whatever its length in bytes.
    t.InitialiseNetGraphic();
    EXPECT_EQ(SplitLines(t.NetEpsString())[2], "%%Title: Orvane - Vall?e?1.eps");
}

}  // namespace
