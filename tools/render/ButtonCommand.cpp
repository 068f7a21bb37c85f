// corvane-render button: one card button painted offscreen into a PNG of its size.
#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include <QImage>
#include <QPainter>

#include "RenderCommands.h"
#include "presentation/button/ButtonPainter.h"
#include "resources/Images.h"

namespace corvane::render {

namespace {

// SchemeNamed casts a name's index to TColorSB, so the order of this list decides which scheme
// each name selects.
constexpr std::array<const char*, kColorSchemes> kSchemeNames {
    "DRed", "DGreen", "DBlue", "DNavy", "DYellow", "DViolet", "DOrang", "DCards"};

std::optional<TColorSB> SchemeNamed(const std::string& name)
{
    for (std::size_t i = 0; i < kSchemeNames.size(); ++i)
        if (name == kSchemeNames[i]) return static_cast<TColorSB>(i);
    return std::nullopt;
}

// A whole decimal number within [low, high].
std::optional<int> NumberIn(const std::string& text, int low, int high)
{
    // At most six digits and no sign are allowed, so std::stoi cannot overflow; leading zeros
    // pass, and "0400" reads as 400.
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int v = std::stoi(text);
    if (v < low || v > high) return std::nullopt;
    return v;
}

int Refuse(const std::string& why)
{
    std::fprintf(stderr,
        "corvane-render button: %s\n"
        "usage: corvane-render button --scheme <DRed|DGreen|DBlue|DNavy|DYellow|DViolet|DOrang|DCards>"
        " --height <h> --width <w> [--light <k>] [--new] [--pressed] [--disabled] [--focused]"
        " [--caption <text>] --out <file.png>\n",
        why.c_str());
    return 2;
}

} // namespace

// Options may come in any order and a repeated one overrides the earlier value. --scheme,
// --height, --width and --out must all be given, and the first bad argument ends the run with exit
// code 2.
int Button(const std::vector<std::string>& args)
{
    ButtonFace face;
    face.fontColour = Qt::white;
    // As the table's buttons: a disabled caption turns silver.
    face.grayDis = true;
    ButtonItemState state;
    std::optional<TColorSB> scheme;
    std::optional<int> width;
    std::optional<int> height;
    std::string out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--new") face.style = ButtonStyle::Vela;
        else if (a == "--pressed") state.pressed = true;
        else if (a == "--disabled") state.disabled = true;
        else if (a == "--focused") state.focused = true;
        else if (a == "--scheme" || a == "--height" || a == "--width" || a == "--light" || a == "--caption"
            || a == "--out") {
            if (!hasValue) return Refuse(a + " needs a value");
            // The next argument is always taken as the value, even if it starts with "--":
            // "--caption --out" makes "--out" the caption.
            const std::string& v = args[++i];
            if (a == "--scheme") {
                scheme = SchemeNamed(v);
                if (!scheme) return Refuse("unknown scheme '" + v + "'");
            } else if (a == "--height") {
                height = NumberIn(v, 4, 400);
                if (!height) return Refuse("height must be 4..400");
            } else if (a == "--width") {
                width = NumberIn(v, 4, 2000);
                if (!width) return Refuse("width must be 4..2000");
            } else if (a == "--light") {
                const auto k = NumberIn(v, 0, 100);
                if (!k) return Refuse("light must be 0..100");
                face.lighten = *k;
            } else if (a == "--caption") {
                face.caption = QString::fromStdString(v);
            } else {
                out = v;
            }
        } else {
            return Refuse("unknown argument '" + a + "'");
        }
    }
    if (!scheme || !width || !height || out.empty()) return Refuse("--scheme, --height, --width and --out are needed");

    // Images are set up only after every argument has passed, so a refused call loads nothing.
    InitImages();
    face.scheme = *scheme;
    face.size = QSize(*width, *height);
    // The font is two fifths of the height with a floor of 6 px: height 30 gives 12, and height 10
    // gives 4, which is raised to 6.
    face.font.setPixelSize(std::max(6, *height * 2 / 5));
    face.font.setBold(true);
    QImage image(face.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives only in this block, so painting has ended before image.save reads the
        // pixels.
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        PaintCardsButton(p, face, state);
    }
    // A failed write returns 1, not the 2 used for bad arguments.
    if (!image.save(QString::fromStdString(out), "PNG")) {
        std::fprintf(stderr, "corvane-render button: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

} // namespace corvane::render
