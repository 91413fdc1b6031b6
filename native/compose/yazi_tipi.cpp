/*
 * Wraps one FreeType face and one HarfBuzz font built over the same font bytes. HarfBuzz shapes
 * the text and FreeType supplies unscaled advances. `diz` records every glyph shown in `glifler_`,
 * and `yaz` turns that record into an embedded subset with retained glyph ids, CID widths and a
 * ToUnicode map. All `diz` calls for a document must come before `yaz`, since only the glyphs seen
 * by then are written.
 */
#include "compose/yazi_tipi.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <hb-subset.h>
#include <hb.h>

#include <cstring>

#include "common/ileti.h"
#include "pdf/icerik.h"

// Symbols for the font data linked into the program; each font's size is its end symbol minus its
// start symbol.
extern "C" const char kolvex_dejavu_sans[], kolvex_dejavu_sans_son[], kolvex_dejavu_sans_kalin[],
    kolvex_dejavu_sans_kalin_son[];

namespace kolvex::compose {

std::string_view dejavu_sans() {
  return {kolvex_dejavu_sans, static_cast<std::size_t>(kolvex_dejavu_sans_son - kolvex_dejavu_sans)};
}

std::string_view dejavu_sans_kalin() {
  return {kolvex_dejavu_sans_kalin, static_cast<std::size_t>(kolvex_dejavu_sans_kalin_son - kolvex_dejavu_sans_kalin)};
}

struct Yazi::Ic {
  FT_Library ft = nullptr;
  FT_Face yuz = nullptr;
  hb_blob_t* blob = nullptr;
  hb_face_t* hbYuz = nullptr;
  hb_font_t* hbYazi = nullptr;
  double birim = 1000;  // units per em
  // Resources are released in the reverse of their creation: the HarfBuzz font before its face and
  // blob, and the FreeType face before its library.
  ~Ic() {
    if (hbYazi) hb_font_destroy(hbYazi);
    if (hbYuz) hb_face_destroy(hbYuz);
    if (blob) hb_blob_destroy(blob);
    if (yuz) FT_Done_Face(yuz);
    if (ft) FT_Done_FreeType(ft);
  }
};

Yazi::Yazi(std::unique_ptr<Ic> ic) : ic_(std::move(ic)) {}
Yazi::~Yazi() = default;

common::Sonuc<std::unique_ptr<Yazi>> Yazi::ac() { return ac(dejavu_sans()); }

common::Sonuc<std::unique_ptr<Yazi>> Yazi::ac(std::string_view b) {
  auto ic = std::make_unique<Ic>();
  if (FT_Error e = FT_Init_FreeType(&ic->ft))
    return common::Basarisiz{std::string(FT_Error_String(e) ? FT_Error_String(e) : "FreeType açılamadı")};
  if (FT_Error e = FT_New_Memory_Face(ic->ft, reinterpret_cast<const FT_Byte*>(b.data()),
                                      static_cast<FT_Long>(b.size()), 0, &ic->yuz)) {
    const char* s = FT_Error_String(e);
    return common::Basarisiz{std::string(s ? s : "yazı tipi dosyası okunamadı")};
  }
  ic->birim = ic->yuz->units_per_EM;
  // The blob is read-only and does not copy, which is why the caller's bytes must outlive the
  // `Yazi`.
  ic->blob = hb_blob_create(b.data(), static_cast<unsigned>(b.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  ic->hbYuz = hb_face_create(ic->blob, 0);
  ic->hbYazi = hb_font_create(ic->hbYuz);
  // Returning here still frees whatever was created so far, through `Ic`'s destructor.
  if (hb_face_get_glyph_count(ic->hbYuz) == 0) return common::Basarisiz{std::string("yazı tipinde glif yok")};
  return std::unique_ptr<Yazi>(new Yazi(std::move(ic)));
}

Yazi::Dizim Yazi::sekillendir(std::string_view utf8, bool kaydet) {
  hb_buffer_t* tampon = hb_buffer_create();
  hb_buffer_add_utf8(tampon, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
  hb_buffer_guess_segment_properties(tampon);
  // Glyphs stand at their own advances: what is measured is what the font's widths draw.
  static const hb_feature_t kapali[] = {{HB_TAG('k', 'e', 'r', 'n'), 0, 0, ~0u},
                                        {HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u}};
  // Both features are turned off across the whole buffer (start 0, end ~0u).
  hb_shape(ic_->hbYazi, tampon, kapali, 2);
  unsigned n = 0;
  hb_glyph_info_t* glif = hb_buffer_get_glyph_infos(tampon, &n);
  Dizim d;
  for (unsigned i = 0; i < n; ++i) {
    const std::uint32_t gid = glif[i].codepoint;
    FT_Fixed ilerleme = 0;
    // `FT_LOAD_NO_SCALE` gives the advance in font units, which is converted to thousandths of an
    // em. Example: 1024 units on a 2048 em gives 500, adding 0.5 pt to the width at 1 pt.
    FT_Get_Advance(ic_->yuz, gid, FT_LOAD_NO_SCALE, &ilerleme);
    const double gen = ilerleme * 1000.0 / ic_->birim;
    d.genislik += gen / 1000;
    // The glyph id is written high byte first, which is the two-byte code Identity-H expects.
    d.kodlar += static_cast<char>(gid >> 8);
    d.kodlar += static_cast<char>(gid & 0xff);
    if (!kaydet) continue;
    // The text of the cluster the glyph starts, for ToUnicode.
    std::u32string metin;
    // Only the first glyph of a cluster carries the cluster's text. The text runs from this
    // cluster's start to the next different cluster value, or to the end of the string.
    if (i == 0 || glif[i - 1].cluster != glif[i].cluster) {
      std::size_t bas = glif[i].cluster, son = utf8.size();
      for (unsigned j = i + 1; j < n; ++j)
        if (glif[j].cluster != glif[i].cluster) {
          son = glif[j].cluster;
          break;
        }
      // A second, unshaped buffer is used only to decode that UTF-8 slice into code points.
      hb_buffer_t* b = hb_buffer_create();
      hb_buffer_add_utf8(b, utf8.data() + bas, static_cast<int>(son - bas), 0, static_cast<int>(son - bas));
      unsigned m = 0;
      hb_glyph_info_t* k = hb_buffer_get_glyph_infos(b, &m);
      for (unsigned j = 0; j < m; ++j) metin += static_cast<char32_t>(k[j].codepoint);
      hb_buffer_destroy(b);
    }
    // The first measured width is kept. Text is filled in later when the glyph was first seen
    // without any, such as mid-cluster.
    auto [it, yeni] = glifler_.try_emplace(gid, Glif{gen, metin});
    if (!yeni && it->second.metin.empty()) it->second.metin = metin;
  }
  hb_buffer_destroy(tampon);
  return d;
}

Yazi::Dizim Yazi::diz(std::string_view utf8) { return sekillendir(utf8, true); }

double Yazi::genislik_mm(std::string_view utf8, double punto) {
  // Width at 1 pt times the size gives points, and ×25.4/72 gives mm. Example: 0.5 at 10 pt is 5
  // pt, about 1.764 mm.
  return sekillendir(utf8, false).genislik * punto * 25.4 / 72;
}

double Yazi::yukseklik_mm(double punto) const {
  // The descender is negative, so the difference is the full extent of the font.
  return (ic_->yuz->ascender - ic_->yuz->descender) / ic_->birim * punto * 25.4 / 72;
}

double Yazi::alt_cizgi_konumu_mm(double punto) const {
  // FreeType gives a position below the baseline as negative; the sign is flipped to give a
  // distance down.
  return -ic_->yuz->underline_position / ic_->birim * punto * 25.4 / 72;
}

double Yazi::alt_cizgi_kalinligi_mm(double punto) const {
  return ic_->yuz->underline_thickness / ic_->birim * punto * 25.4 / 72;
}

bool Yazi::glif_var(char32_t c) const { return FT_Get_Char_Index(ic_->yuz, c) != 0; }

namespace {

// Fixed-width uppercase hex, e.g. 0x41 with 4 digits gives "0041".
std::string onaltilik(std::uint32_t v, int hane) {
  static const char* h = "0123456789ABCDEF";
  std::string s(hane, '0');
  for (int i = hane - 1; i >= 0; --i, v >>= 4) s[i] = h[v & 15];
  return s;
}

// Code points past U+FFFF become surrogate pairs. Example: U+1F600 gives 0xF600 after the
// subtraction, then D83D and DE00.
std::string utf16(const std::u32string& s) {
  std::string o;
  for (char32_t c : s) {
    if (c >= 0x10000) {
      c -= 0x10000;
      o += onaltilik(0xD800 + (c >> 10), 4) + onaltilik(0xDC00 + (c & 0x3FF), 4);
    } else {
      o += onaltilik(c, 4);
    }
  }
  return o;
}

}  // namespace

common::Sonuc<void> Yazi::yaz(pdf::Belge& belge, pdf::Ref ref) const {
  hb_subset_input_t* girdi = hb_subset_input_create_or_fail();
  if (!girdi) return common::Basarisiz{std::string("alt küme hazırlanamadı")};
  hb_set_t* kume = hb_subset_input_glyph_set(girdi);
  for (const auto& [gid, g] : glifler_) hb_set_add(kume, gid);
  // Retaining glyph ids keeps the codes already written into page content valid for the subset.
  hb_subset_input_set_flags(girdi, HB_SUBSET_FLAGS_RETAIN_GIDS);
  hb_face_t* alt = hb_subset_or_fail(ic_->hbYuz, girdi);
  hb_subset_input_destroy(girdi);
  if (!alt) return common::Basarisiz{std::string("alt küme çıkarılamadı")};
  hb_blob_t* ab = hb_face_reference_blob(alt);
  unsigned boy = 0;
  const char* veri = hb_blob_get_data(ab, &boy);
  std::string program(veri, boy);
  hb_blob_destroy(ab);
  hb_face_destroy(alt);

  // A subset's name starts with six capitals; made from the glyphs, so equal input gives equal bytes.
  std::uint32_t ozet = 2166136261u;
  for (const auto& [gid, g] : glifler_) ozet = (ozet ^ gid) * 16777619u;
  std::string on;
  for (int i = 0; i < 6; ++i, ozet /= 26) on += static_cast<char>('A' + ozet % 26);
  const char* ps = FT_Get_Postscript_Name(ic_->yuz);
  std::string taban;
  for (const char* c = ps ? ps : "Yazi"; *c; ++c)
    if (*c > ' ' && *c < 127 && !std::strchr("()<>[]{}/%#", *c)) taban += *c;
  const std::string ad = "/" + on + "+" + taban;

  const FT_Face y = ic_->yuz;
  // Converts font units to the 1000-unit glyph space that PDF font metrics use.
  auto olcu = [&](double v) { return pdf::sayi_metni(v * 1000 / ic_->birim); };
  pdf::Ref dosya = belge.akis(common::ileti(" /Length1 {}", program.size()), program);
  pdf::Ref tanim =
      belge.nesne("<< /Type /FontDescriptor /FontName " + ad + " /Flags 32 /FontBBox [" + olcu(y->bbox.xMin) + " " +
                  olcu(y->bbox.yMin) + " " + olcu(y->bbox.xMax) + " " + olcu(y->bbox.yMax) +
                  "] /ItalicAngle 0 /Ascent " + olcu(y->ascender) + " /Descent " + olcu(y->descender) + " /CapHeight " +
                  olcu(y->ascender) + " /StemV 80" + common::ileti(" /FontFile2 {} 0 R >>", dosya.no));
  std::string w = "[";
  // Each glyph id gets its own one-entry width array.
  for (const auto& [gid, g] : glifler_) w += common::ileti("{} [", gid) + pdf::sayi_metni(g.genislik) + "] ";
  w += "]";
  pdf::Ref cid =
      belge.nesne("<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + ad +
                  " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>" +
                  common::ileti(" /FontDescriptor {} 0 R", tanim.no) + " /W " + w + " /CIDToGIDMap /Identity >>");
  std::string cmap =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo << /Registry (Adobe) "
      "/Ordering (UCS) /Supplement 0 >> def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  std::vector<std::pair<std::uint32_t, std::u32string>> esler;
  // Glyphs with no recorded text are left out of the map.
  for (const auto& [gid, g] : glifler_)
    if (!g.metin.empty()) esler.emplace_back(gid, g.metin);
  // Entries are written in blocks of at most 100. Example: 250 entries give blocks of 100, 100 and
  // 50.
  for (std::size_t i = 0; i < esler.size(); i += 100) {
    const std::size_t son = std::min(esler.size(), i + 100);
    cmap += common::ileti("{} beginbfchar\n", son - i);
    for (std::size_t j = i; j < son; ++j)
      cmap += "<" + onaltilik(esler[j].first, 4) + "> <" + utf16(esler[j].second) + ">\n";
    cmap += "endbfchar\n";
  }
  cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  pdf::Ref birlik = belge.akis("", cmap);
  // The Type 0 dictionary goes under the caller's reference, so pages can point to the font before
  // it is written.
  belge.yaz(ref, "<< /Type /Font /Subtype /Type0 /BaseFont " + ad + " /Encoding /Identity-H" +
                     common::ileti(" /DescendantFonts [{} 0 R] /ToUnicode {} 0 R >>", cid.no, birlik.no));
  return {};
}

}  // namespace kolvex::compose
