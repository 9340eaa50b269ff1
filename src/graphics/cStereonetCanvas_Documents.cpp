// The start of every figure: document headers of EPS (two flavours), SVG and DXF, and the
// picture's background and outline as the first shapes.
#include <cstdio>
#include <string>

#include "geometry/cOrvaneFileName.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonetCanvas.h"
#include "graphics/mVectorText.h"
#include "platform/forms/Picture.h"
#include "platform/services/Services.h"

#ifndef ORVANE_VERSION_MAJOR
// Fallbacks for a build that does not define the version itself. The three numbers appear in the
// opening comment of a DXF document.
#define ORVANE_VERSION_MAJOR 0
#endif
#ifndef ORVANE_VERSION_MINOR
#define ORVANE_VERSION_MINOR 1
#endif
#ifndef ORVANE_VERSION_REVISION
#define ORVANE_VERSION_REVISION 0
#endif

namespace {

// A plain pointer, so the text joined to it below is wrapped in std::string: two character
// pointers cannot be added.
const char* const CRLF = "\r\n";

std::string Num(float value) { return mOrvaneMain::SingleToDotString(value); }

// Writes one DXF pair, the code on one line and its value on the next. The line break comes before
// each part, so the text never ends in one and the next pair can simply be appended.
void Group(std::string& out, const char* code, const std::string& value) {
    out += CRLF;
    out += code;
    out += CRLF;
    out += value;
}

// Groups given as alternating code and value texts.
void Groups(std::string& out, std::initializer_list<const char*> items) {
    const char* code = nullptr;
    for (const char* item : items) {
        // The pointer itself tells whether a code is waiting, so an empty text is still a valid
        // value. Items must come in pairs; a code left alone at the end would not be written.
        if (!code) {
            code = item;
        } else {
            Group(out, code, item);
            code = nullptr;
        }
    }
}

}  // namespace

std::string cStereonetCanvas::CurrentDateTimeText() const {
    const DateTime now = Services::clock().Now();
    char buf[64];
    // Day comes before month, each padded to two digits, as in 05/11/2024 09:07:03. snprintf never
    // writes beyond the buffer.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", now.day, now.month, now.year, now.hour,
                  now.minute, now.second);
    return buf;
}

// Starts a figure: it replaces the text of the chosen output, writes the document header and then
// draws the border as the first shape. It has to run before any other drawing, since whatever that
// output's text held is discarded. Without a picture the sizes are 0 and the header leaves out the
// entries that depend on them.
void cStereonetCanvas::InitialiseNetGraphic() {
    const bool hasPicture = mPicture != nullptr;
    const float W = hasPicture ? mPicture->ScaleWidth() : 0.0f;
    const float H = hasPicture ? mPicture->ScaleHeight() : 0.0f;
    // Left untouched when there is no picture, so an earlier height stays in force.
    if (hasPicture) mPCTScaleHeight = H;

    // The picture's corners, indexed from 1.
    const std::array<float, 5> cornerX{0, 0, W, W, 0};
    // Together the arrays go round the frame from the origin: (0,0), (W,0), (W,H), (0,H). Slot 0
    // is a placeholder.
    const std::array<float, 5> cornerY{0, 0, 0, H, H};

    // The first lines of either EPS document: its kind, font, title, maker and date.
    const auto epsHeading = [this] {
        // Readers recognise the document by this line, so it must stand at the very start of the
        // text, with no line break before it.
        std::string t = "%!PS-Adobe-3.0 EPSF-3.0";
        t += CRLF + std::string("%%Document-Fonts: Arial");
        t += CRLF + std::string("%%Title: Orvane - ") + mVectorText::PsComment(mGraphicFileName);
        t += CRLF + std::string("%%Creator: Orvane EPS Writer, Halden Varrick");
        t += CRLF + std::string("%%CreationDate: ") + CurrentDateTimeText();
        return t;
    };
    if (mExports.EPS) {
        std::string& t = mNetEpsString;
        t = epsHeading();
        // The box is the picture's own size, so it is written only when there is a picture to
        // measure.
        if (hasPicture)
            t += CRLF + std::string("%%BoundingBox: 0 0 ") + mVectorText::GeneralNumber(W) + " " +
                 mVectorText::GeneralNumber(H);
        t += CRLF + std::string("%%LanguageLevel: 2");
        t += CRLF + std::string("%%EndComments");
        t += CRLF + std::string("/DeviceRGB setcolorspace 1 1 1 setcolor");
        t += CRLF + std::string("/Courier");
        t += CRLF + std::string("20 selectfont");
        // The prolog goes in ahead of the first drawn shape, so that its definitions exist by the
        // time any text needs them.
        for (const auto& line : mVectorText::PsEncodingProlog()) t += CRLF + line;
        // The owner's trailer restores the graphic state: save it here.
        t += CRLF + std::string("gsave");
    } else if (mExports.EPS2) {
        std::string& t = mNetEpsString;
        t = epsHeading();
        if (hasPicture)
            t += CRLF + std::string("%%BoundingBox:   0   0  ") + mVectorText::GeneralNumber(W) + "  " +
                 mVectorText::GeneralNumber(H);
        t += CRLF + std::string("%%Page: 1");
        t += CRLF + std::string("%%LanguageLevel: 2");
        t += CRLF + std::string("%%EndComments");
        for (const auto& line : mVectorText::PsEncodingProlog()) t += CRLF + line;
        // Pairs with the grestore of the trailer, as in the other flavour.
        t += CRLF + std::string("gsave");
    } else if (mExports.DXF) {
        std::string& t = mNetDXFString;
        // Assigned directly and not through Group, which would put an empty line at the head of
        // the document. The next line is the value of this comment group.
        t = "999";
        t += CRLF + std::string("DXF created by Orvane program, version ") + std::to_string(ORVANE_VERSION_MAJOR) +
             "." + std::to_string(ORVANE_VERSION_MINOR) + "." + std::to_string(ORVANE_VERSION_REVISION);
        // HEADER
        Groups(t, {"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1014", "  9", "$DWGCODEPAGE", "  3", "ANSI_1252", "  9", "$HANDSEED", "  5",
                   "4000000", "  9", "$EXTMIN", " 10", "0", " 20", "0", " 30", "0", "  9", "$EXTMAX"});
        // The pairs above end with the name $EXTMAX, and its x and y are the picture's width and
        // height. Nothing may be inserted between that name and these values.
        if (hasPicture) {
            Group(t, " 10", Num(W));
            Group(t, " 20", Num(H));
        }
        // The first pair is still the z value of $EXTMAX; the variables that follow have fixed
        // values.
        Groups(t, {" 30", "0", "  9", "$PEXTMIN", " 10", "0", " 20", "0", " 30", "0", "  9", "$PEXTMAX", " 10", "6",
                   " 20", "6", " 30", "0", "  0", "ENDSEC"});
        // CLASSES
        Groups(t, {"  0", "SECTION", "  2", "CLASSES",
                   "  0", "CLASS", "  1", "IMAGEDEF", "  2", "AcDbRasterImageDef", "  3", "ISM",
                   " 90", "     0", "280", "     0", "281", "     0",
                   "  0", "CLASS", "  1", "IMAGE", "  2", "AcDbRasterImage", "  3", "ISM",
                   " 90", "     2175", "280", "     0", "281", "     1",
                   "  0", "ENDSEC"});
        // TABLES
        Groups(t, {"  0", "SECTION", "  2", "TABLES"});
        // The active viewport decides what a reader shows on opening the drawing. Its record is
        // written in pieces because some values depend on the picture, and it ends with the ENDTAB
        // further down.
        Groups(t, {"  0", "TABLE", "  2", "VPORT", "  5", "8", "330", "0", "100", "AcDbSymbolTable", " 70", "     3",
                   "  0", "VPORT", "  5", "2F", "330", "8", "100", "AcDbSymbolTableRecord", "100",
                   "AcDbViewportTableRecord", "  2", "*ACTIVE", " 70", "     0", " 10", "0.0", " 20", "0.0", " 11",
                   "1.0", " 21", "1.0"});
        if (hasPicture) {
            // The view is centred on the middle of the picture.
            Group(t, " 12", Num(W / 2.0f));
            Group(t, " 22", Num(H / 2.0f));
        }
        Groups(t, {" 13", "0.0", " 23", "0.0", " 14", "0.5", " 24", "0.5", " 15", "0.5", " 25", "0.5", " 16", "0.0",
                   " 26", "0.0", " 36", "1.0", " 17", "0.0", " 27", "0.0", " 37", "0.0"});
        if (hasPicture) {
            // The view height is a fifth more than the picture's, which leaves a margin above and
            // below: a picture 500 high gets a view of 600, with 50 on either side.
            Group(t, " 40", Num(static_cast<float>(1.2 * static_cast<double>(H))));
            // Width over height is the viewport's aspect ratio; it is left out for a height of
            // zero, which cannot be divided by.
            if (H != 0) Group(t, " 41", Num(W / H));
        }
        Groups(t, {" 42", "50.0", " 43", "0.0", " 44", "0.0", " 50", "0.0", " 51", "0.0", " 71", "     0", " 72",
                   "   100", " 73", "     1", " 74", "     3", " 75", "     0", " 76", "     0", " 77", "     0",
                   " 78", "     0", "  0", "ENDTAB"});
        // One record, the standard layer 0. Here and in the tables below, the record's group 330
        // repeats the table's own handle from group 5 and so names its owner.
        Groups(t, {"  0", "TABLE", "  2", "LAYER", "  5", "2", "330", "0", "100", "AcDbSymbolTable", " 70", "     1",
                   "  0", "LAYER", "  5", "10", "330", "2", "100", "AcDbSymbolTableRecord", "100",
                   "AcDbLayerTableRecord", "  2", "0", " 70", "     0", " 62", "     7", "  6", "CONTINUOUS",
                   "  0", "ENDTAB"});
        // Every style the texts name (STANDARD and the four font styles of DXFtext).
        Groups(t, {"  0", "TABLE", "  2", "STYLE", "  5", "3", "330", "0", "100", "AcDbSymbolTable", " 70", "     5"});
        // Handle, style name and font file of each record. The table head above gives their number
        // as 5, so a new row needs a new count there and a handle not used elsewhere. The names
        // must match those DXFtext writes, and handle 11 is also referred to by the dimension
        // style below.
        static const char* const styles[][3] = {{"11", "STANDARD", "txt"},
                                                {"30", "ARIAL", "arial.ttf"},
                                                {"31", "ARIAL_BOLD", "arialbd.ttf"},
                                                {"32", "TIMES", "times.ttf"},
                                                {"33", "TIMES_BOLD", "timesbd.ttf"}};
        for (const auto& style : styles)
            Groups(t, {"  0", "STYLE", "  5", style[0], "330", "3", "100", "AcDbSymbolTableRecord", "100",
                       "AcDbTextStyleTableRecord", "  2", style[1], " 70", "     0", " 40", "0.0", " 41", "1.0", " 50",
                       "0.0", " 71", "     0", " 42", "0.2", "  3", style[2], "  4", ""});
        // Closes the STYLE table after its last record.
        Groups(t, {"  0", "ENDTAB"});
        // The table has no records, but its head and end are still written, as for UCS below.
        Groups(t, {"  0", "TABLE", "  2", "VIEW", "  5", "6", "330", "0", "100", "AcDbSymbolTable", " 70", "     0",
                   "  0", "ENDTAB"});
        Groups(t, {"  0", "TABLE", "  2", "UCS", "  5", "7", "330", "0", "100", "AcDbSymbolTable", " 70", "     0",
                   "  0", "ENDTAB"});
        // Registers the application name ACAD, the one record of this table.
        Groups(t, {"  0", "TABLE", "  2", "APPID", "  5", "9", "330", "0", "100", "AcDbSymbolTable", " 70", "     1",
                   "  0", "APPID", "  5", "12", "330", "9", "100", "AcDbSymbolTableRecord", "100",
                   "AcDbRegAppTableRecord", "  2", "ACAD", " 70", "     0", "  0", "ENDTAB"});
        // A dimension style gives its handle under group 105 where other records use 5. Its group
        // 340 holds 11, the handle of the STANDARD text style, so the two must change together.
        Groups(t, {"  0", "TABLE", "  2", "DIMSTYLE", "  5", "A", "330", "0", "100", "AcDbSymbolTable", " 70",
                   "     1", "  0", "DIMSTYLE", "105", "27", "330", "A", "100", "AcDbSymbolTableRecord", "100",
                   "AcDbDimStyleTableRecord", "  2", "STANDARD", " 70", "     0", "  3", "", "  4", "", "  5", "",
                   "  6", "", "  7", "", " 40", "1.0", " 41", "0.18", " 42", "0.0625", " 43", "0.38", " 44", "0.18",
                   " 45", "0.0", " 46", "0.0", " 47", "0.0", " 48", "0.0", "140", "0.18", "141", "0.09", "142", "0.0",
                   "143", "25.4", "144", "1.0", "145", "0.0", "146", "1.0", "147", "0.09", " 71", "     0", " 72",
                   "     0", " 73", "     1", " 74", "     1", " 75", "     0", " 76", "     0", " 77", "     0",
                   " 78", "     0", "170", "     0", "171", "     2", "172", "     0", "173", "     0", "174",
                   "     0", "175", "     0", "176", "     0", "177", "     0", "178", "     0", "270", "     2",
                   "271", "     4", "272", "     4", "273", "     2", "274", "     2", "340", "11", "275", "     0",
                   "280", "     0", "281", "     0", "282", "     0", "283", "     1", "284", "     0", "285",
                   "     0", "286", "     0", "287", "     3", "288", "     0", "  0", "ENDTAB"});
        // The records for model space and paper space have the handles 1F and 1B. The BLOCKS
        // section below names these as owners, so a changed handle must be changed in both places.
        Groups(t, {"  0", "TABLE", "  2", "BLOCK_RECORD", "  5", "1", "330", "0", "100", "AcDbSymbolTable", " 70",
                   "     1", "  0", "BLOCK_RECORD", "  5", "1F", "102", "{ACAD_XDICTIONARY", "360", "52", "102", "}",
                   "330", "1", "100", "AcDbSymbolTableRecord", "100", "AcDbBlockTableRecord", "  2", "*MODEL_SPACE",
                   "  0", "BLOCK_RECORD", "  5", "1B", "102", "{ACAD_XDICTIONARY", "360", "50", "102", "}", "330",
                   "1", "100", "AcDbSymbolTableRecord", "100", "AcDbBlockTableRecord", "  2", "*PAPER_SPACE", "  0",
                   "ENDTAB"});
        // The line types, with the table's handle and each record's handle and owner.
        Groups(t, {"  0", "TABLE", "  2", "LTYPE", "  5", "5", "330", "0", "100", "AcDbSymbolTable", " 70", "3",
                   "  0", "LTYPE", "  5", "14", "330", "5", "100", "AcDbSymbolTableRecord", "100",
                   "AcDbLinetypeTableRecord", "  2", "CONTINUOUS", " 70", "0", "  3", "Solid Line", " 72", "65", " 73",
                   "0", "  0", "LTYPE", "  5", "15", "330", "5", "100", "AcDbSymbolTableRecord", "100",
                   "AcDbLinetypeTableRecord", "  2", "DOT", " 70", "0", "  3", ". . . .", " 72", "65", " 73", "2"});
        // The record above announces two pattern elements, and these are the two. A positive
        // length is a drawn dash and a negative one a gap, hence the minus sign on the next line.
        Group(t, " 49", std::to_string(intDotPattern_Dash));
        Group(t, " 49", std::to_string(-intDotPattern_Gap));
        Groups(t, {"  0", "LTYPE", "  5", "16", "330", "5", "100", "AcDbSymbolTableRecord", "100",
                   "AcDbLinetypeTableRecord", "  2", "DASHED", " 70", "0", "  3", "_ _ _ _ _", " 72", "65", " 73", "2"});
        // Same scheme as for DOT. The record names CONTINUOUS, DOT and DASHED are the ones
        // DXFlstyle returns for the entities.
        Group(t, " 49", std::to_string(intDashPattern_Dash));
        Group(t, " 49", std::to_string(-intDashPattern_Gap));
        // Ends the line types and, with them, the whole TABLES section.
        Groups(t, {"  0", "ENDTAB", "  0", "ENDSEC"});
        // BLOCKS
        Groups(t, {"  0", "SECTION", "  2", "BLOCKS",
                   "  0", "BLOCK", "  5", "20", "330", "1F", "100", "AcDbEntity", "  8", "0", "100", "AcDbBlockBegin",
                   "  2", "*MODEL_SPACE", " 70", "     0", " 10", "0.0", " 20", "0.0", " 30", "0.0", "  3",
                   "*MODEL_SPACE", "  1", "",
                   "  0", "ENDBLK", "  5", "21", "330", "1F", "100", "AcDbEntity", "  8", "0", "100", "AcDbBlockEnd",
                   "  0", "BLOCK", "  5", "1C", "330", "1B", "100", "AcDbEntity", " 67", "     1", "  8", "0", "100",
                   "AcDbBlockBegin", "  2", "*PAPER_SPACE", " 70", "     0", " 10", "0.0", " 20", "0.0", " 30", "0.0",
                   "  3", "*PAPER_SPACE", "1", "", "0", "ENDBLK",
                   "  5", "1D", "330", "1B", "100", "AcDbEntity", " 67", "     1", "  8", "0", "100", "AcDbBlockEnd",
                   "  0", "ENDSEC"});
        // Handles are incremented before use, so the first entity gets 2010000: the final F is
        // replaced by 9 and the number 2009999 is raised by one. That lies above the short handles
        // fixed in the header and below the $HANDSEED value of 4000000. Resetting it here makes
        // each document start from the same handle.
        mDXFHandle = "200999F";
        // Opens the section that takes the shapes, so it has to come after every table and block.
        // DXFTerminateEntitiesSection closes it.
        DXFInitiateENTITIES();
    } else if (mExports.DXF2) {
        // No header at all.
    } else if (mExports.SVG) {
        std::string& t = mNetSVGString;
        // Ids are unique within the document: the header's own come first.
        mSvgIdsUsed.Clear();
        // The repeat counts belong to the previous document and go together with its ids.
        mSvgIdRepeats.clear();
        for (const char* fixed : {"SVG_Graphic", "title", "description", "definitions", "Gradient_horizontal",
                                  "Gradient_Vertical"})
            mSvgIdsUsed.Insert(fixed);
        // Taken after the fixed ids have been entered, so a figure whose file name equals one of
        // them is checked against it.
        const std::string name = SvgId(mFileName->GetFileName(mGraphicFileName));
        t = "<?xml version=\"1.0\"  encoding=\"UTF-8\" standalone=\"no\"?>";
        t += CRLF + std::string("<svg id =\"SVG_Graphic\"");
        // Without a picture the size attributes are left out altogether, not written as zero.
        if (hasPicture) {
            t += " width=\"" + mVectorText::GeneralNumber(W) + "\" height=\"" + mVectorText::GeneralNumber(H) + "\"";
        }
        t += CRLF + std::string("   xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"  "
                                "version=\"1.2\" baseProfile=\"tiny\">");
        // The file name is free text, so characters that mean something in markup have to be
        // escaped before it goes into the element.
        t += CRLF + std::string("  <title  id= \"title\">Orvane SVG Document: ") +
             mVectorText::SvgEscape(mGraphicFileName) + "</title>";
        t += CRLF + std::string("  <desc id= \"description\"> Generated by Orvane SVG Writer, Halden Varrick on ") +
             CurrentDateTimeText() + "</desc>";
        // Defines two gradients with the same red, yellow and blue stops. The first keeps SVG's
        // default direction, left to right; the second sets its end points to run from top to
        // bottom.
        t += CRLF + std::string("  <defs id= \"definitions\">");
        t += CRLF + std::string("    <LinearGradient id = \"Gradient_horizontal\">");
        t += CRLF + std::string("      <stop offset=\"0%\" stop-color = \"red\"/>");
        t += CRLF + std::string("      <stop offset=\"50%\" stop-color = \"yellow\"/>");
        t += CRLF + std::string("      <stop offset=\"100%\" stop-color = \"blue\"/>");
        t += CRLF + std::string("    </LinearGradient>");
        t += CRLF + std::string("    <LinearGradient id = \"Gradient_Vertical\" x1=\"0\" x2=\"0\" y1=\"0\" y2=\"1\">");
        t += CRLF + std::string("      <stop offset=\"0%\" stop-color = \"red\"/>");
        t += CRLF + std::string("      <stop offset=\"50%\" stop-color = \"yellow\"/>");
        t += CRLF + std::string("      <stop offset=\"100%\" stop-color = \"blue\"/>");
        t += CRLF + std::string("    </LinearGradient>");
        t += CRLF + std::string("  </defs>");
        // An outer group with defaults that shapes inherit unless they set their own. Both it and
        // the svg element stay open here, so the end of the document has to close them.
        t += CRLF + std::string(" <g id =\"") + name +
             "\" fill=\"none\" stroke=\"black\" stroke-width=\"1\" fill-rule=\"evenodd\" stroke-linecap=\"square\" "
             "stroke-linejoin=\"bevel\">";
        // Shapes start four spaces in; opening and closing groups move the indent from there by
        // two.
        SVGIndent = "    ";
    }

    // The frame is drawn with the ordinary drawing methods, so the header text has to be complete
    // by now.
    if (AnyVectorOutput()) {
        // These become the current drawing settings and are not put back afterwards, so later
        // shapes must set their own width and colours.
        mCurrentLineWidth = sngPicture_BorderLineWidth;
        mCurrentFillColor = lngPictureBGColor;
        mCurrentLineColor = lngPicture_BorderLineColor;
        mObjectID = mGroupID + "_contour";
        int fillMode;
        // Turns the two switches into a fill mode: border and background give 0, border alone 1,
        // background alone 2. With neither, the method returns before a group is opened, so no
        // empty group is left behind.
        if (bPicture_Border && bPicture_Filled)
            fillMode = 0;
        else if (bPicture_Border)
            fillMode = 1;
        else if (bPicture_Filled)
            fillMode = 2;
        else
            return;
        GraphicGroupOpening("External_Border");
        // Being the first shape, the filled frame lies beneath everything drawn later. The count
        // of 4 leaves out the placeholder in slot 0, and the closed flag adds the fourth side.
        GraphicDrawPolyLine(cornerX, cornerY, 4, fillMode, true);
        GraphicGroupClosing();
    } else if (mPicture) {
        // On screen the background is a property of the picture, so no filled rectangle is needed.
        mPicture->BackColor(lngPictureBGColor);
    }
}
