/*
 * Builds the named PDF byte strings that tests read, most of them broken or unusual on purpose.
 * They include a damaged startxref, shifted offsets, cyclic /Prev and cyclic object streams,
 * truncated files, bad /Length values, hybrid and incremental files, deep nesting, page-tree
 * cycles, huge numbers and endless strings. hepsi builds them all; fiksturler builds that list on
 * first call and returns the same one afterwards. fikstur looks one up by name and throws
 * logic_error for an unknown name.
 */
#include "fiksturler.h"

#include <cstdio>
#include <stdexcept>

#include "ortak/pdf_yapici.h"

namespace kolvex::deneme {

namespace {

// Replaces the last occurrence, which is the trailer's in these files. It throws when the text is
// absent, so a fixture that stops containing it fails loudly.
std::string yerine(std::string m, const std::string& eski, const std::string& yeni) {
  auto p = m.rfind(eski);
  if (p == std::string::npos) throw std::logic_error("fikstür: " + eski + " yok");
  return m.replace(p, eski.size(), yeni);
}

// The search resumes past the inserted text, so a replacement that contains `eski` is not scanned
// again.
std::string hepsini(std::string m, const std::string& eski, const std::string& yeni) {
  for (auto p = m.find(eski); p != std::string::npos; p = m.find(eski, p + yeni.size()))
    m.replace(p, eski.size(), yeni);
  return m;
}

// Pads to ten digits, the width of a classic cross-reference offset.
std::string on_haneli(std::uint64_t n) {
  char b[16];
  std::snprintf(b, sizeof b, "%010llu", static_cast<unsigned long long>(n));
  return b;
}

// Catalog 1, pages 2, page 3 with content stream 4 (/Length written as `uzunluk`).
PdfYapici icerikli(std::optional<std::string> uzunluk = std::nullopt) {
  PdfYapici y;
  y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  y.nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 /MediaBox [0 0 595 842] >>");
  y.nesne(3, "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Rotate 90 >>");
  // The content is 43 bytes: 17 for the first line, 1 for the newline and 25 for the second.
  y.akis(4, "", "0 0 m 100 100 l S\n0 0 1 rg 10 10 50 50 re f", std::move(uzunluk));
  return y;
}

// Object 5 defined three times: 100 and 200 through two table sections, then 300 appended
// after the last %%EOF by a save that wrote no table.
std::string artimli() {
  PdfYapici y = basit_belge(1);
  y.nesne(5, "100");
  // The returned offset of the first table becomes the second section's /Prev.
  const std::uint64_t ilk = y.xref("/Root 1 0 R");
  y.nesne(5, "200");
  y.xref("/Root 1 0 R /Prev " + std::to_string(ilk), {5});
  y.nesne(5, "300");
  return y.metin;
}

// Two sections whose /Prev point at each other.
std::string prev_dongusu() {
  PdfYapici y = basit_belge(1);
  const std::uint64_t ilk = y.xref("/Root 1 0 R /Prev 0000000000");
  y.nesne(5, "5");
  const std::uint64_t ikinci = y.xref("/Root 1 0 R /Prev " + std::to_string(ilk), {5});
  std::string m = y.metin;
  const std::string eski = "/Prev 0000000000";
  // The first section's /Prev now names the second, which already names the first.
  return m.replace(m.find(eski), eski.size(), "/Prev " + on_haneli(ikinci));
}

// Catalog and pages in an object stream, a content stream in the file, a cross-reference stream.
PdfYapici nesne_akisli() {
  PdfYapici y;
  y.akis(4, "", "0 0 m 10 10 l S");
  y.nesne_akisi(10, {{1, "<< /Type /Catalog /Pages 2 0 R >>"},
                     {2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"},
                     {3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents 4 0 R >>"}});
  return y;
}

// A classic table that marks 7 free and an /XRefStm stream that has 7 in object stream 8.
std::string hibrit() {
  PdfYapici y = basit_belge(1);
  y.nesne_akisi(8, {{7, "<< /Gizli 77 >>"}});
  // The returned offset of this stream goes into the table's /XRefStm.
  const std::uint64_t akis = y.xref_akisi(9, "", {7}, false);
  // The file's current size is where the table about to be appended will start, which startxref
  // must name.
  const std::uint64_t tablo = y.boy();
  std::string t = "xref\n0 10\n0000000000 65535 f\r\n";
  for (std::uint32_t no = 1; no <= 9; ++no) {
    // Objects 1–3, 8 and 9 are in use; 4–7 are listed free with generation 1, including 7, which
    // the stream places in object stream 8.
    if (no <= 3 || no == 8 || no == 9) {
      t += on_haneli(y.ofset(no)) + " 00000 n\r\n";
    } else {
      t += "0000000000 00001 f\r\n";
    }
  }
  y.ham(t + "trailer\n<< /Size 10 /Root 1 0 R /XRefStm " + std::to_string(akis) + " >>\nstartxref\n" +
        std::to_string(tablo) + "\n%%EOF\n");
  return y.metin;
}

// `derinlik` + 1 nested arrays: 512 gives the 513 levels the parser accepts, 513 one level more
// than it allows.
std::string ic_ice(int derinlik) { return std::string(derinlik + 1, '[') + std::string(derinlik + 1, ']'); }

std::vector<Fikstur> hepsi() {
  std::vector<Fikstur> f;
  auto ekle = [&](std::string ad, std::string bayt) { f.push_back({std::move(ad), std::move(bayt)}); };

  ekle("saglam", saglam_belge(3));
  ekle("startxref_yok", yerine(saglam_belge(2), "startxref", "startxrex"));
  {
    std::string m = saglam_belge(2);
    const std::string sx = "startxref\n";
    // Replaces the number after the last startxref with 23.
    auto p = m.rfind(sx) + sx.size();
    ekle("startxref_bosluga", m.replace(p, m.find('\n', p) - p, "23"));
  }
  {
    PdfYapici y = basit_belge(2);
    y.xref("/Root 1 0 R", {}, 3);
    ekle("ofset_ileri", y.metin);
    PdfYapici z = basit_belge(2);
    z.xref("/Root 1 0 R", {}, -3);
    ekle("ofset_geri", z.metin);
  }
  ekle("prev_dongusu", prev_dongusu());
  {
    PdfYapici y = basit_belge(3);
    y.xref("/Root 1 0 R");
    // Cut 10 bytes after object 5 begins; the next fixture keeps only the first 30 bytes.
    ekle("kesik_sayfada", y.metin.substr(0, y.ofset(5) + 10));
    ekle("kesik_baslikta", y.metin.substr(0, 30));
  }
  {
    // 33 is ten less than the 43-byte content.
    PdfYapici y = icerikli("33");  // ten bytes short
    y.xref("/Root 1 0 R");
    ekle("length_kisa", y.metin);
    PdfYapici z = icerikli("1000000000000000");
    z.xref("/Root 1 0 R");
    ekle("length_devasa", z.metin);
    // Object 5 holds 43, the exact content length, reached by reference.
    PdfYapici d = icerikli("5 0 R");
    d.nesne(5, "43");
    d.xref("/Root 1 0 R");
    ekle("length_dolayli", d.metin);
  }
  {
    // Two streams whose /Length each name the other.
    PdfYapici y = icerikli("6 0 R");
    // Stream 6's /Length names 4, and 4's names 6.
    y.akis(6, "", "abc", "4 0 R");
    y.xref("/Root 1 0 R");
    ekle("length_dongusu", y.metin);
  }
  {
    PdfYapici y = nesne_akisli();
    y.xref_akisi(11, "/Root 1 0 R");
    ekle("nesne_akisi", y.metin);
  }
  {
    // Page 3 sits in object stream 10, which the table places in stream 12, placed in 10.
    PdfYapici y;
    y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
    y.nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    y.nesne_akisi(10, {{3, "<< /Type /Page /Parent 2 0 R >>"}});
    y.nesne_akisi(12, {{13, "13"}});
    // Object stream 10 is placed inside 12 and 12 inside 10.
    y.akista_goster(10, 12, 0).akista_goster(12, 10, 0);
    y.xref_akisi(11, "/Root 1 0 R");
    ekle("nesne_akisi_dongusu", y.metin);
  }
  ekle("hibrit", hibrit());
  ekle("artimli", artimli());
  // Every startxref keyword is damaged, not only the last.
  ekle("artimli_kirik", hepsini(artimli(), "startxref", "startxrex"));
  // The trailer gains /Encrypt 9 0 R.
  ekle("sifre_sozlugu_yok", yerine(saglam_belge(1), "/Root 1 0 R", "/Root 1 0 R /Encrypt 9 0 R"));
  ekle("sifre_sozlugu_yok_kirik",
       yerine(yerine(saglam_belge(1), "/Root 1 0 R", "/Root 1 0 R /Encrypt 9 0 R"), "startxref", "startxrex"));
  // 1100 spaces come before the header.
  ekle("baslik_yok", std::string(1100, ' ') + saglam_belge(1));
  {
    PdfYapici y = basit_belge(2);
    y.xref("");
    ekle("root_yok", y.metin);
  }
  {
    PdfYapici y = basit_belge(1);
    y.nesne(6, ic_ice(512));
    y.nesne(7, ic_ice(513));
    y.xref("/Root 1 0 R");
    ekle("derin", y.metin);
  }
  {
    PdfYapici y = basit_belge(1);
    // "stream" is followed by a space, a tab and CRLF before the data.
    y.nesne(4, "<< /Length 5 >>\nstream \t\r\nabcde\nendstream");
    y.xref("/Root 1 0 R");
    ekle("stream_bosluklu", y.metin);
  }
  {
    PdfYapici y;
    y.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
    // Object 5 is a Pages node inside 2's /Kids whose own /Kids lead back to 2.
    y.nesne(2, "<< /Type /Pages /Kids [3 0 R 5 0 R] /Count 2 >>");
    y.nesne(3, "<< /Type /Page /Parent 2 0 R >>");
    y.nesne(5, "<< /Type /Pages /Kids [2 0 R] /Count 1 >>");
    y.xref("/Root 1 0 R");
    ekle("sayfa_agaci_dongusu", y.metin);
  }
  {
    // Numbers written in the file that must not size anything: a huge /Size, /Index, /W of
    // zero width, /Columns and /Count.
    PdfYapici y = basit_belge(1);
    y.nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1000000000000 >>");
    const std::uint64_t a = y.boy();
    // A cross-reference stream whose fields all have zero width.
    y.ham(
        "9 0 obj\n<< /Type /XRef /W [0 0 0] /Size 1000000000000 /Index [0 1000000000000] /Length 0 >>\nstream\n"
        "\nendstream\nendobj\n");
    const std::uint64_t b = y.boy();
    // 64 zero bytes, compressed, decoded with /Predictor 12 and a huge /Columns.
    const std::string veri = sikistir(std::string(64, '\0'));
    y.ham("10 0 obj\n<< /Type /XRef /W [1 4 2] /Size 1000000000000 /Prev " + std::to_string(a) +
          " /Root 1 0 R /Filter /FlateDecode /DecodeParms << /Predictor 12 /Columns 1000000000000000 >>"
          " /Length " +
          std::to_string(veri.size()) + " >>\nstream\n" + veri + "\nendstream\nendobj\nstartxref\n" +
          std::to_string(b) + "\n%%EOF\n");
    ekle("devasa_sayilar", y.metin);
  }
  {
    // Every object an endless string: reading each one parses to the end of the file.
    PdfYapici y = basit_belge(1);
    // 3000 objects, numbers 10 to 3009, each an unclosed string.
    for (std::uint32_t no = 10; no < 3010; ++no) y.nesne(no, "(");
    y.xref("/Root 1 0 R");
    ekle("sonsuz_metinler", y.metin);
    std::string m = "%PDF-1.7\n";
    // 20000 object headers each open a string that never closes, and the file has no
    // cross-reference.
    for (int i = 0; i < 20000; ++i) m += "1 0 obj (";
    ekle("sonsuz_basliklar", m);
  }
  return f;
}

}  // namespace

const std::vector<Fikstur>& fiksturler() {
  // Built on the first call and shared by every later call.
  static const std::vector<Fikstur> f = hepsi();
  return f;
}

const std::string& fikstur(const std::string& ad) {
  // Linear search by name; an unknown name throws.
  for (const Fikstur& f : fiksturler())
    if (f.ad == ad) return f.bayt;
  throw std::logic_error("fikstür yok: " + ad);
}

}  // namespace kolvex::deneme
