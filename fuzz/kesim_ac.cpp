// libFuzzer: the input as a page's content stream, in a document whose resources hold a cut spot
// colour, a DeviceN space, two layers, a form inside a layer and a tiling pattern; its cut content
// measured, kept alone, removed and drawn out (fuzz/run).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/ileti.h"
#include "labels/kesim_cikarma.h"
#include "labels/kesim_suzgeci.h"

namespace {

// One resource dictionary shared by the page, the form and the pattern, so each of them can reach
// every named colour space, layer, form, pattern and font; every reference points at an object
// that belge writes.
constexpr std::string_view kKaynaklar =
    "<< /ColorSpace << /Kes [/Separation /CutContour /DeviceCMYK 10 0 R] /Dn [/DeviceN [/CutContour /None] "
    "/DeviceCMYK 10 0 R] >> /Properties << /Bk 11 0 R /Dl 12 0 R >> /XObject << /Fm 13 0 R >> "
    "/Pattern << /Ds 14 0 R >> /Font << /F1 15 0 R >> >>";

// Wraps the fuzz input as the page's content stream in a complete one-page PDF with a hand-built
// cross-reference table.
std::string belge(std::string_view icerik) {
  using kolvex::common::ileti;
  std::string t = "%PDF-1.7\n";
  // Sixteen slots for objects 0 to 15, matching /Size 16 in the trailer; a slot left at 0 means
  // that object number is never written.
  std::vector<std::size_t> ofset(16, 0);
  auto nesne = [&](int no, const std::string& govde) {
    // The offset is taken before the object is appended, so it points at the "N 0 obj" line, as
    // the xref table needs.
    ofset[static_cast<std::size_t>(no)] = t.size();
    t += ileti("{} 0 obj\n{}\nendobj\n", no, govde);
  };
  auto akis = [&](int no, std::string_view sozluk, std::string_view veri) {
    // /Length is the input's exact byte count, so any bytes, including "endstream", stay inside
    // the stream.
    nesne(no, ileti("<< {} /Length {} >>\nstream\n{}\nendstream", sozluk, veri.size(), veri));
  };
  // The catalog lists both layers and turns layer 12 off by default.
  nesne(1, "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [11 0 R 12 0 R] /D << /OFF [12 0 R] >> >> >>");
  nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  nesne(3, ileti("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R /Resources {} >>", kKaynaklar));
  akis(4, "", icerik);
  nesne(10, "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 1 0 0] /N 1 >>");
  nesne(11,
        "<< /Type /OCG /Name (B\xFD\xE7"
        "ak) >>");
  nesne(12, "<< /Type /OCG /Name (Dieline) >>");
  // The form sits in layer 12 and strokes with the cut colour; its resources are the page's, so
  // /Fm Do names the form itself.
  akis(13, ileti("/Type /XObject /Subtype /Form /BBox [0 0 50 50] /OC 12 0 R /Resources {}", kKaynaklar),
       "/Kes CS 1 SCN 0 0 5 5 re S 0 0 1 rg 0 0 5 5 re f /Fm Do");
  // The tiling pattern also strokes with the cut colour and then fills a box.
  akis(14,
       ileti("/PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 10 10] /XStep 10 /YStep 10 /Resources {}",
             kKaynaklar),
       "/Kes CS 1 SCN 0 0 10 10 re S 0 0 1 rg 2 2 2 2 re f");
  nesne(15, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  // The xref offset is taken before the table is written, for startxref.
  const std::size_t xref = t.size();
  t += "xref\n0 16\n0000000000 65535 f \n";
  for (std::size_t no = 1; no < ofset.size(); ++no) {
    char satir[24];
    // Unwritten numbers become free entries; for example, objects 5 to 9 get offset 0 and
    // generation 65535.
    std::snprintf(satir, sizeof satir, ofset[no] ? "%010zu 00000 n \n" : "%010zu 65535 f \n", ofset[no]);
    t += satir;
  }
  t += ileti("trailer\n<< /Size 16 /Root 1 0 R >>\nstartxref\n{}\n%%EOF\n", xref);
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  using namespace kolvex::labels;
  const std::string pdf = belge(std::string_view(reinterpret_cast<const char*>(veri), boy));
  // The selection names the spot colour used in the resources and two layer names.
  const KesimSecimi secim{{"CutContour"}, {"Bıçak", "Dieline"}};
  for (SuzgecKipi kip : {SuzgecKipi::olc, SuzgecKipi::yalniz, SuzgecKipi::cikar}) {
    auto s = filterCutContent(pdf, secim, kip);
    // The output of the keep and remove modes is fed back in and measured, so the filter also
    // reads its own output.
    if (s && kip != SuzgecKipi::olc) (void)filterCutContent(s->bytes, secim, SuzgecKipi::olc);
  }
  (void)extractCutDrawings(pdf, secim);
  return 0;
}
