// Contact sheet of the game's pictures, rasterised by SDL2_image exactly as
// the game does, so what the sheet shows is what the player will see.
//
//   contact_sheet <resources-dir> <out.png> [--only PREFIX]... [--cell PX]
//                 [--cols N] [--full]
//   contact_sheet --check <resources-dir> [--only PREFIX]... [--edges]
//
// Fails (exit 1) when a picture does not load, draws nothing, uses an SVG
// feature the renderer ignores, or is a sheet that is not a whole number of
// frames. Needs no display: everything is drawn on software surfaces.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Collects the SVG and PNG files under a folder, checks them one by one and, unless only checking,
// draws them into a single labelled PNG. parse fills the options, main gathers and sorts the
// pictures, and inspect measures them and returns an error text or an empty string. A failed
// picture stays in the list with its width set to 0, which later makes the drawing loop paint a
// red box. The SVG text read by inspect is kept beside the pictures and rasterised again at the
// final size. Surfaces pass through toArgb, because the pixel tests read alpha from the top byte
// of 32-bit pixels.
struct Options {
    fs::path root;
    fs::path out;
    std::vector<std::string> only;
    int cell = 180;
    int cols = 8;
    bool full = false;
    bool check = false;
    bool edges = false;
};

struct Picture {
    std::string name;  // path under resources/ without extension
    fs::path file;
    bool svg = false;
    // Filled by inspect. main sets it back to 0 when a check fails, so test it before dividing by
    // it.
    int width = 0;   // natural size
    int height = 0;
    int frames = 1;  // > 1 only for sheets
    // Stays 0 for a picture that is not a sheet; use width there.
    int frameW = 0;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A file that cannot be opened gives an empty string, which then fails as a picture that does not
// load.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Elements and references nanosvg skips without a word: a picture using them
// would silently lose parts.
std::optional<std::string> unsupportedSvgFeature(const std::string& text) {
    static const std::array<const char*, 11> elements = {
        "text", "tspan", "use", "clipPath", "mask", "filter",
        "pattern", "image", "style", "script", "foreignObject"};
    for (const char* e : elements) {
        // The character after the name keeps longer names out: "<use " and "<use/>" match,
        // "<user>" does not.
        std::regex tag(std::string("<") + e + "[\\s/>]");
        if (std::regex_search(text, tag)) return std::string("uses <") + e + ">, which the renderer ignores";
    }
    // Also finds xlink:href, since the pattern may start in the middle of an attribute name.
    // References such as "#base" pass; file names, addresses and empty values are reported.
    std::regex href("href\\s*=\\s*\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), href); it != std::sregex_iterator(); ++it) {
        if ((*it)[1].str().empty() || (*it)[1].str()[0] != '#') return "uses the external reference " + (*it)[1].str();
    }
    if (text.find("class=\"") != std::string::npos) return "uses CSS classes, which the renderer ignores";
    // nanosvg reads bounding-box gradient coordinates only as percentages:
    // x2="1" draws one flat colour.
    std::regex gradient("<(linear|radial)Gradient\\b[^>]*>");
    std::regex coord("\\s(x1|y1|x2|y2|cx|cy|r|fx|fy)\\s*=\\s*\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), gradient); it != std::sregex_iterator(); ++it) {
        // Kept in a named string because the inner iterator points into it for the whole loop.
        std::string tag = it->str();
        // With userSpaceOnUse the coordinates are in the drawing's own units, so plain numbers are
        // right there.
        if (tag.find("userSpaceOnUse") != std::string::npos) continue;
        for (auto c = std::sregex_iterator(tag.begin(), tag.end(), coord); c != std::sregex_iterator(); ++c) {
            std::string v = (*c)[2].str();
            // "0" and "50%" pass, since zero means the same either way; "1" and "0.5" are
            // reported.
            if (!v.empty() && v.back() != '%' && std::stod(v) != 0.0)
                return "has gradient coordinate " + (*c)[1].str() + "=\"" + v + "\", which the renderer misreads (write a percentage)";
        }
    }
    return std::nullopt;
}

// Takes ownership of s and frees it even when the conversion fails, so a loader's result can be
// passed straight in. A null input gives a null result, which lets callers test once at the end.
SurfacePtr toArgb(SDL_Surface* s) {
    if (!s) return nullptr;
    SurfacePtr conv(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_FreeSurface(s);
    return conv;
}

bool drawsSomething(SDL_Surface* s) {
    SDL_LockSurface(s);
    bool any = false;
    for (int y = 0; y < s->h && !any; ++y) {
        // Rows are found by pitch, which counts bytes and may be larger than the width times four.
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            // Any alpha above 0 is enough, so a very faint picture still counts as drawn.
            if (row[x] >> 24) { any = true; break; }
        }
    }
    SDL_UnlockSurface(s);
    return any;
}

// Frames (or whole pictures) that draw on their outermost pixels: for a
// sprite that usually means something is cut off at the edge.
std::vector<int> framesTouchingEdge(SDL_Surface* s, int frameW, int frames) {
    std::vector<int> hits;
    SDL_LockSurface(s);
    auto opaque = [&](int x, int y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        // Alpha up to 40 of 255 is ignored, so a faint rim is not reported.
        return (row[x] >> 24) > 40;
    };
    for (int f = 0; f < frames; ++f) {
        // Both ends are inclusive: with frames 64 wide, frame 1 covers columns 64 to 127.
        int x0 = f * frameW, x1 = std::min(s->w, x0 + frameW) - 1;
        bool hit = false;
        for (int x = x0; x <= x1 && !hit; ++x) hit = opaque(x, 0) || opaque(x, s->h - 1);
        for (int y = 0; y < s->h && !hit; ++y) hit = opaque(x0, y) || opaque(x1, y);
        if (hit) hits.push_back(f);
    }
    SDL_UnlockSurface(s);
    return hits;
}

// A width of 0 or less asks for the picture's natural size. The stream reads directly from text
// without a copy, so text has to live until the call returns.
SurfacePtr loadSvg(const std::string& text, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (w <= 0) return toArgb(IMG_Load_RW(rw, 1));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    // The sized loader leaves the stream open, while IMG_Load_RW above closes it because of its
    // second argument.
    SDL_RWclose(rw);
    return toArgb(s);
}

// Loads and checks one picture at its natural size; returns an error or "".
std::string inspect(Picture& pic, std::string& svgText, bool edges) {
    SurfacePtr natural;
    if (pic.svg) {
        svgText = readFile(pic.file);
        // Comes before loading, because a picture with ignored parts would load without an error.
        if (auto bad = unsupportedSvgFeature(svgText)) return *bad;
        natural = loadSvg(svgText, 0, 0);
    } else {
        natural = toArgb(IMG_Load(pic.file.c_str()));
    }
    if (!natural) return std::string("does not load: ") + IMG_GetError();
    pic.width = natural->w;
    pic.height = natural->h;
    if (!drawsSomething(natural.get())) return "loads but draws nothing";

    // A name ending in "(64x96)" declares a sheet. At 256x96 it has 256 / 64 = 4 frames; at 250x96
    // it is refused, because 250 is not a multiple of 64.
    static const std::regex sheet(R"(\((\d+)x(\d+)\)$)");
    std::smatch m;
    if (std::regex_search(pic.name, m, sheet)) {
        int fw = std::stoi(m[1]);
        int fh = std::stoi(m[2]);
        // The test for zero comes first, since the remainder below it would divide by fw.
        if (fw <= 0 || pic.width % fw != 0 || pic.height != fh) {
            std::ostringstream msg;
            msg << "is " << pic.width << "x" << pic.height << ", not whole frames of " << fw << "x" << fh;
            return msg.str();
        }
        pic.frames = pic.width / fw;
        pic.frameW = fw;
    }
    if (edges) {
        // A plain picture is passed as one frame of its full width.
        auto hits = framesTouchingEdge(natural.get(), pic.frames > 1 ? pic.frameW : pic.width, pic.frames);
        if (!hits.empty()) {
            std::string list;
            for (int f : hits) list += (list.empty() ? "" : ",") + std::to_string(f);
            // Only a note: it goes to standard output and does not make the picture fail.
            std::printf("note: %s draws on its edge%s%s\n", pic.name.c_str(),
                        pic.frames > 1 ? " in frames " : "", pic.frames > 1 ? list.c_str() : "");
        }
    }
    return "";
}

void fill(SDL_Surface* s, SDL_Rect r, Uint8 red, Uint8 green, Uint8 blue) {
    SDL_FillRect(s, &r, SDL_MapRGB(s->format, red, green, blue));
}

// Draws a one-pixel line just outside r, so the picture area stays uncovered. A box at 8,8 gets
// its top line at y 7; the gap between cells leaves room for it.
void frameBox(SDL_Surface* s, SDL_Rect r, Uint8 v) {
    fill(s, {r.x - 1, r.y - 1, r.w + 2, 1}, v, v, v);
    fill(s, {r.x - 1, r.y + r.h, r.w + 2, 1}, v, v, v);
    fill(s, {r.x - 1, r.y, 1, r.h}, v, v, v);
    fill(s, {r.x + r.w, r.y, 1, r.h}, v, v, v);
}

// Light checkerboard behind each picture so transparent, white and paper
// areas are all told apart.
void checker(SDL_Surface* s, SDL_Rect r) {
    for (int y = 0; y < r.h; y += 8)
        for (int x = 0; x < r.w; x += 8) {
            Uint8 v = ((x / 8 + y / 8) % 2) ? 214 : 232;
            // The last column and row are cut to the box: a side of 180 holds 22 full squares and
            // one of 4 pixels.
            fill(s, {r.x + x, r.y + y, std::min(8, r.w - x), std::min(8, r.h - y)}, v, v, v);
        }
}

// Breaks between characters, not words, since picture names are paths with few spaces. Text that
// does not fit in maxLines is dropped.
std::vector<std::string> wrapLabel(TTF_Font* font, const std::string& text, int width, int maxLines) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size();) {
        size_t len = 1;
        while (i + len < text.size() && (static_cast<unsigned char>(text[i + len]) & 0xC0) == 0x80) ++len;
        // Takes a character with all its continuation bytes, so a line never ends inside a UTF-8
        // sequence.
        std::string next = line + text.substr(i, len);
        int w = 0;
        TTF_SizeUTF8(font, next.c_str(), &w, nullptr);
        // A character wider than the whole width still gets a line; without the second test an
        // empty line would be added before it.
        if (w > width && !line.empty()) {
            lines.push_back(line);
            if (static_cast<int>(lines.size()) == maxLines) return lines;
            line = text.substr(i, len);
        } else {
            line = next;
        }
        i += len;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void drawText(SDL_Surface* dst, TTF_Font* font, const std::string& text, int x, int y, SDL_Color c) {
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), c);
    // Text that cannot be rendered is left out and the sheet is still written.
    if (!t) return;
    SDL_Rect at{x, y, t->w, t->h};
    SDL_BlitSurface(t, nullptr, dst, &at);
    SDL_FreeSurface(t);
}

bool wanted(const Options& o, const std::string& name) {
    if (o.only.empty()) return true;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "icons/ca" selects "icons/cat".
    return std::any_of(o.only.begin(), o.only.end(),
                       [&](const std::string& p) { return name.rfind(p, 0) == 0; });
}

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on to the value, so the main loop does not read it again as an argument. An
        // option at the very end has no value and leads to the usage text.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (a == "--only") {
            auto v = value();
            if (!v) return std::nullopt;
            o.only.push_back(*v);
        } else if (a == "--cell" || a == "--cols") {
            auto v = value();
            if (!v) return std::nullopt;
            // atoi gives 0 for text without a leading number, so such input is refused together
            // with zero and negative values.
            int n = std::atoi(v->c_str());
            if (n <= 0) return std::nullopt;
            (a == "--cell" ? o.cell : o.cols) = n;
        } else if (a == "--full") {
            o.full = true;
        } else if (a == "--edges") {
            o.edges = true;
        } else if (a == "--check") {
            o.check = true;
        } else if (!a.empty() && a[0] == '-') {
            return std::nullopt;
        } else {
            positional.push_back(a);
        }
    }
    // Checked after the loop so that --check may stand anywhere: it needs the folder alone, a
    // drawn sheet also needs the output file.
    if (positional.size() != (o.check ? 1u : 2u)) return std::nullopt;
    o.root = positional[0];
    if (!o.check) o.out = positional[1];
    return o;
}

std::string fontPath() {
    for (const char* p : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          "/usr/share/fonts/TTF/DejaVuSans.ttf"})
        if (fs::exists(p)) return p;
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = parse(argc, argv);
    if (!parsed) {
        std::fprintf(stderr,
                     "usage: contact_sheet <resources-dir> <out.png> [--only PREFIX]... [--cell PX] [--cols N] [--full] [--edges]\n"
                     "       contact_sheet --check <resources-dir> [--only PREFIX]... [--edges]\n"
                     "  --edges  also list pictures and sheet frames that draw on their outermost pixels\n");
        return 2;
    }
    Options opt = *parsed;
    // Has to come before the folder test below: with --check a missing folder is a success with
    // nothing to check, otherwise it is exit code 2.
    if (opt.check && !fs::exists(opt.root)) {
        std::printf("0 pictures checked: %s does not exist yet\n", opt.root.c_str());
        return 0;
    }
    if (!fs::is_directory(opt.root)) {
        std::fprintf(stderr, "contact_sheet: %s is not a folder\n", opt.root.c_str());
        return 2;
    }

    std::vector<Picture> pics;
    for (const auto& entry : fs::recursive_directory_iterator(opt.root)) {
        if (!entry.is_regular_file()) continue;
        std::string ext = entry.path().extension().string();
        if (ext != ".svg" && ext != ".png") continue;
        Picture p;
        p.file = entry.path();
        p.svg = ext == ".svg";
        fs::path rel = fs::relative(entry.path(), opt.root);
        // Path below the root without extension and with forward slashes, so icons/cat.svg becomes
        // "icons/cat". --only and the frame-size suffix are matched against this form.
        p.name = (rel.parent_path() / rel.stem()).generic_string();
        if (wanted(opt, p.name)) pics.push_back(std::move(p));
    }
    // Directory order is unspecified; sorting keeps the sheet and the messages in the same order
    // between runs.
    std::sort(pics.begin(), pics.end(), [](const Picture& a, const Picture& b) { return a.name < b.name; });
    if (pics.empty() && !opt.check) {
        std::fprintf(stderr, "contact_sheet: no pictures under %s\n", opt.root.c_str());
        return 1;
    }

    int failures = 0;
    // Runs parallel to pics by index, so pics must not be reordered or shortened after this point.
    std::vector<std::string> texts(pics.size());
    for (size_t i = 0; i < pics.size(); ++i) {
        std::string err = inspect(pics[i], texts[i], opt.edges);
        if (!err.empty()) {
            std::fprintf(stderr, "contact_sheet: %s %s\n", pics[i].file.c_str(), err.c_str());
            ++failures;
            // Marks the picture as failed for the drawing loop, even if it had loaded and been
            // measured.
            pics[i].width = 0;
        }
    }
    // Returns before the font is needed, so checking works on a machine without it.
    if (opt.check) {
        std::printf("%zu pictures checked, %d failed\n", pics.size(), failures);
        return failures ? 1 : 0;
    }

    if (TTF_Init() != 0) {
        std::fprintf(stderr, "contact_sheet: %s\n", TTF_GetError());
        return 1;
    }
    std::string fp = fontPath();
    TTF_Font* font = fp.empty() ? nullptr : TTF_OpenFont(fp.c_str(), 12);
    if (!font) {
        std::fprintf(stderr, "contact_sheet: no DejaVu Sans font (install fonts-dejavu-core)\n");
        return 1;
    }

    // Layout: a sheet spans up to `cols` cells so its frames stay readable.
    const int pad = 8, labelH = 46;
    struct Place { SDL_Rect box; int cellX, cellY, cellW; };
    std::vector<Place> places(pics.size());
    int col = 0, y = pad, rowH = 0, sheetW = 0;
    // The distance from one cell to the next: 180 + 8 = 188 by default.
    const int unit = opt.cell + pad;
    for (size_t i = 0; i < pics.size(); ++i) {
        Picture& p = pics[i];
        int span = 1, boxW = opt.cell, boxH = opt.cell;
        if (opt.full) {
            span = opt.cols;  // one per row
            boxW = std::max(p.width, opt.cell);
            boxH = std::max(p.height, 1);
        } else if (p.frames > 1) {
            span = std::min(p.frames, opt.cols);
            // The box also covers the gaps between its cells: 4 frames give 4 * 188 - 8 = 744
            // pixels.
            boxW = span * unit - pad;
        }
        // Starts a new row when the span does not fit. A span is never larger than cols, so it
        // always fits in an empty row.
        if (col + span > opt.cols) { y += rowH; col = 0; rowH = 0; }
        int cellX = pad + col * unit;
        places[i] = {{cellX, y, boxW, boxH}, cellX, y, boxW};
        // The tallest box sets the row height. labelH holds the 3-pixel offset and three label
        // lines of 14 pixels, 45 in all.
        rowH = std::max(rowH, boxH + labelH + pad);
        sheetW = std::max(sheetW, cellX + boxW + pad);
        col += span;
        if (opt.full) col = opt.cols;
    }
    // The loop adds a row's height only when the next row begins, so the last one is added here.
    int sheetH = y + rowH;

    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, sheetW, sheetH, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sheet) {
        std::fprintf(stderr, "contact_sheet: %s\n", SDL_GetError());
        return 1;
    }
    fill(sheet.get(), {0, 0, sheetW, sheetH}, 250, 250, 250);

    for (size_t i = 0; i < pics.size(); ++i) {
        Picture& p = pics[i];
        const Place& pl = places[i];
        checker(sheet.get(), pl.box);
        frameBox(sheet.get(), pl.box, 150);
        std::string label = p.name;
        if (p.width > 0) {
            SurfacePtr img;
            // The smaller ratio keeps the whole picture inside the box: 400x200 in 180x180 gives
            // 0.45, so 180x90. Small pictures are enlarged in the same way.
            double fit = std::min(double(pl.box.w) / p.width, double(pl.box.h) / p.height);
            if (opt.full) fit = 1.0;
            // A very thin picture could round down to 0 pixels, so both sides are kept at 1 or
            // more.
            int w = std::max(1, int(p.width * fit)), h = std::max(1, int(p.height * fit));
            if (p.svg) {
                // Rasterised at the final size instead of being scaled as pixels, which keeps the
                // edges sharp.
                img = loadSvg(texts[i], w, h);
            } else {
                SurfacePtr full = toArgb(IMG_Load(p.file.c_str()));
                img.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
                if (full && img) SDL_BlitScaled(full.get(), nullptr, img.get(), nullptr);
            }
            if (img) {
                SDL_Rect at{pl.box.x + (pl.box.w - img->w) / 2, pl.box.y + (pl.box.h - img->h) / 2, img->w, img->h};
                SDL_SetSurfaceBlendMode(img.get(), SDL_BLENDMODE_BLEND);
                // Keeps the picture inside its box. The clip is lifted again right after the blit,
                // otherwise later boxes and labels would be cut off too.
                SDL_SetClipRect(sheet.get(), &pl.box);
                SDL_BlitSurface(img.get(), nullptr, sheet.get(), &at);
                SDL_SetClipRect(sheet.get(), nullptr);
                // Frame borders of a sheet, to spot drawing that spills over.
                for (int f = 1; f < p.frames; ++f) {
                    // Scales the frame width with the picture: 64-pixel frames of a 256-pixel
                    // sheet drawn 480 wide are marked at 120, 240 and 360.
                    int x = at.x + int(f * p.frameW * double(img->w) / p.width);
                    fill(sheet.get(), {x, at.y, 1, 6}, 200, 60, 60);
                    fill(sheet.get(), {x, at.y + img->h - 6, 1, 6}, 200, 60, 60);
                }
            }
            std::ostringstream info;
            info << "  " << (p.frames > 1 ? p.frameW : p.width) << "x" << p.height;
            if (p.frames > 1) info << " x" << p.frames;
            label += info.str();
        } else {
            fill(sheet.get(), pl.box, 230, 120, 120);
            label += "  FAILED";
        }
        int ly = pl.cellY + pl.box.h + 3;
        for (const auto& line : wrapLabel(font, label, pl.cellW, 3)) {
            drawText(sheet.get(), font, line, pl.cellX, ly, {40, 40, 40, 255});
            ly += 14;
        }
    }

    int rc = 0;
    if (IMG_SavePNG(sheet.get(), opt.out.c_str()) != 0) {
        std::fprintf(stderr, "contact_sheet: cannot write %s: %s\n", opt.out.c_str(), IMG_GetError());
        rc = 1;
    } else {
        std::printf("%zu pictures, %d failed -> %s (%dx%d)\n", pics.size(), failures, opt.out.c_str(), sheetW, sheetH);
    }
    TTF_CloseFont(font);
    TTF_Quit();
    // Failed pictures give exit code 1 even when the sheet was written, so a caller cannot take
    // the output file alone as success.
    return failures ? 1 : rc;
}
