#pragma once
// Helpers of the figure tests: a drawer set up on a recorded picture with one vector export on,
// and the elements of its SVG text.

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "StereonetTestSupport.h"

enum class Export { None, EPS, EPS2, SVG, DXF };

inline const char* ExportName(Export e) {
    switch (e) {
        case Export::EPS: return "EPS";
        case Export::EPS2: return "EPS2";
        case Export::SVG: return "SVG";
        case Export::DXF: return "DXF";
        default: return "picture";
    }
}

// A drawer on a 600 x 500 picture with its net at (250, 250), radius 150, and the figure started.
struct Figure {
    RecordingPicture picture{600, 500};
    cStereonet net;
    explicit Figure(Export e = Export::None, float cx = 250, float cy = 250, float radius = 150) {
        net.TransferPicture(&picture);
        net.NetCx(cx);
        net.NetCy(cy);
        net.NetRadius(radius);
        net.EPS(e == Export::EPS);
        net.EPS2(e == Export::EPS2);
        net.SVG(e == Export::SVG);
        net.DXF(e == Export::DXF);
        if (e != Export::None) net.InitialiseNetGraphic();
    }
};

// One SVG element: its tag and attributes (with spaces around "=" allowed).
struct SvgElement {
    std::string tag;
    std::map<std::string, std::string> attr;
    std::string text;  // content of a <text> element
    std::string operator[](const std::string& name) const {
        const auto it = attr.find(name);
        return it == attr.end() ? std::string() : it->second;
    }
};

inline std::vector<SvgElement> SvgElements(const std::string& svg) {
    std::vector<SvgElement> out;
    static const std::regex element(R"(<(path|circle|text|g)\b([^>]*)>)");
    static const std::regex attribute(R"(([A-Za-z][\w-]*)\s*=\s*"([^"]*)\")");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it) {
        SvgElement e;
        e.tag = (*it)[1];
        const std::string attrs = (*it)[2];
        for (auto a = std::sregex_iterator(attrs.begin(), attrs.end(), attribute); a != std::sregex_iterator(); ++a)
            e.attr[(*a)[1]] = (*a)[2];
        if (e.tag == "text") {
            const auto end = svg.find("</text>", it->position() + it->length());
            e.text = svg.substr(it->position() + it->length(), end - (it->position() + it->length()));
        }
        out.push_back(e);
    }
    return out;
}

// The elements drawn under an id: the id itself and its repeats, which the drawer makes unique by
// the suffixes "_2", "_3" ...
inline bool IsIdOrRepeat(const std::string& value, const std::string& id) {
    if (value == id) return true;
    if (value.size() < id.size() + 2 || value.compare(0, id.size(), id) != 0 || value[id.size()] != '_') return false;
    return value.find_first_not_of("0123456789", id.size() + 1) == std::string::npos;
}

inline std::vector<SvgElement> SvgWithId(const std::string& svg, const std::string& id) {
    std::vector<SvgElement> out;
    for (auto& e : SvgElements(svg))
        if (IsIdOrRepeat(e["id"], id)) out.push_back(e);
    return out;
}

// The points of an SVG path "M x y L x y ...".
inline std::vector<std::pair<double, double>> PathPoints(const std::string& d) {
    std::vector<std::pair<double, double>> pts;
    static const std::regex pair(R"(([-\d.]+) ([-\d.]+))");
    for (auto it = std::sregex_iterator(d.begin(), d.end(), pair); it != std::sregex_iterator(); ++it)
        pts.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    return pts;
}
