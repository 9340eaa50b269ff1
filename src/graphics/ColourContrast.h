#pragma once
// The contrast of a text colour on its background, as the accessibility guidelines measure it,
// and the darkest shade of a colour's own hue that reads on a given background. Colours are the
// program's 0xBBGGRR values.

namespace ColourContrast {

// The relative luminance of a colour, 0 (black) to 1 (white).
double Luminance(int colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double Ratio(int a, int b);

// The colour itself when it has at least `ratio` to the background, else the same hue scaled
// towards black until it has (black at worst).
int ReadableOn(int colour, int background, double ratio = 4.5);

}  // namespace ColourContrast
