/*
 * Writes the shared pieces of the engine's PDF output through a Sayan: header, rewritten stream
 * dictionaries, copied stream data, placeholder text and the classic cross-reference table.
 * xref_yaz takes s.toplam() as the table's own offset, so it comes after every object is written.
 */
#include "pdf/yazim.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace kolvex::pdf {

namespace {

// Keys that belong to the skeleton's placeholders and the interface's requests to the image pass;
// no written dictionary carries them on.
constexpr std::string_view kIskeletAnahtarlari[] = {"Length", "KVKucult", "KVIskelet", "KVSikistir"};

// True for /Length and the skeleton keys, and for any key the caller names.
bool atilir(std::string_view anahtar, std::span<const std::string_view> atilan) {
  auto var = [&](std::span<const std::string_view> liste) {
    return std::find(liste.begin(), liste.end(), anahtar) != liste.end();
  };
  return var(kIskeletAnahtarlari) || var(atilan);
}

}  // namespace

common::Sonuc<void, std::error_code> baslik_yaz(Sayan& s, std::string_view surum) {
  return s.yaz("%PDF-{}\n%\xE2\xE3\xCF\xD3\n", surum);
}

bool yapi_akisi_mi(const Nesne& n) {
  // Only a stream with a dictionary whose /Type is /XRef or /ObjStm counts.
  if (!n.akis || !n.sozluk()) return false;
  const Deger* tur = al(*n.sozluk(), "Type");
  return ad_mi(tur, "XRef") || ad_mi(tur, "ObjStm");
}

common::Sonuc<void, std::error_code> ogeleri_yaz(Sayan& s, std::string_view metin, const Sozluk& ogeler,
                                                 std::span<const std::string_view> atilan) {
  for (const Oge& o : ogeler) {
    if (atilir(o.anahtar, atilan)) continue;
    // The first refused write ends the loop and its error is returned; entries already written
    // stay in the output.
    if (auto y = s.write_all(oge_metni(metin, o)); !y) return y;
    if (auto y = s.write_all(" "); !y) return y;
  }
  return {};
}

common::Sonuc<void, std::error_code> sozluk_degistir(Sayan& s, std::string_view metin, const Sozluk& ogeler,
                                                     std::uint64_t uzunluk, std::span<const std::string_view> atilan,
                                                     std::span<const MetinOge> eklenen) {
  if (auto y = s.write_all("<<"); !y) return y;
  if (auto y = ogeleri_yaz(s, metin, ogeler, atilan); !y) return y;
  for (const MetinOge& e : eklenen)
    if (auto y = s.yaz("/{} {} ", e.anahtar, e.metin); !y) return y;
  // /Length always comes last, after the added pairs and with the new value, so the old /Length
  // that atilir dropped never appears twice. With uzunluk 42 the dictionary ends "/Length 42>>".
  return s.yaz("/Length {}>>", uzunluk);
}

std::string yer_tutucu(std::int64_t kaynakNo, std::int64_t nesneNo) {
  return common::ileti("%KVISKELET {} {}\n", kaynakNo, nesneNo);
}

common::Sonuc<void, AktarimHatasi> veri_aktar(Kaynak& k, AkisYeri yer, Sayan& s) {
  // When the output refuses a piece, the callback stops the copy and keeps the error, which is
  // reported ahead of anything the read returned.
  std::optional<std::error_code> ciktiHatasi;
  auto okuma = k.kopyala(
      [&](std::string_view parca) -> common::Sonuc<Devam, Hata> {
        auto y = s.write_all(parca);
        if (y) return Devam::Evet;
        ciktiHatasi = y.hata();
        return Devam::Dur;
      },
      yer);
  if (ciktiHatasi) return common::Basarisiz{AktarimHatasi(*ciktiHatasi)};
  if (!okuma) return common::Basarisiz{AktarimHatasi(okuma.hata())};
  return {};
}

Hata hataya(const AktarimHatasi& h) {
  // An output refusal is wrapped by Hata::okuma; a source's Hata passes through unchanged.
  if (auto* e = std::get_if<std::error_code>(&h)) return Hata::okuma(*e);
  return std::get<Hata>(h);
}

common::Sonuc<void, Hata> hataya(const common::Sonuc<void, std::error_code>& y) {
  if (!y) return common::Basarisiz{Hata::okuma(y.hata())};
  return {};
}

common::Sonuc<void, std::error_code> xref_yaz(Sayan& s, const std::vector<XrefGirdisi>& girdiler,
                                              const std::vector<MetinOge>& trailer) {
  // A classic table has ten digits per offset: a larger file cannot be described by one, and a
  // file whose table lies is worse than no file.
  constexpr std::uint64_t kEnBuyukOfset = 9'999'999'999;
  const std::uint64_t tablo = s.toplam();
  for (const XrefGirdisi& g : girdiler) {
    // Every offset and the table's own position are checked before anything is written, so a
    // refused file gets no partial table.
    if (g.ofset > kEnBuyukOfset) return common::Basarisiz{std::make_error_code(std::errc::file_too_large)};
  }
  if (tablo > kEnBuyukOfset) return common::Basarisiz{std::make_error_code(std::errc::file_too_large)};
  // Each entry line is 20 bytes: ten digits, space, five digits, space, a letter and \r\n.
  if (auto y = s.write_all("xref\n0 1\n0000000000 65535 f\r\n"); !y) return y;
  for (std::size_t i = 0; i < girdiler.size();) {
    // Numbers 1, 2, 3 and 7 give the subsections "1 3" and "7 1".
    std::size_t j = i + 1;
    while (j < girdiler.size() && girdiler[j].no == girdiler[j - 1].no + 1) ++j;
    if (auto y = s.yaz("{} {}\n", girdiler[i].no, j - i); !y) return y;
    for (; i < j; ++i) {
      char satir[32];
      std::snprintf(satir, sizeof satir, "%010llu %05u n\r\n", static_cast<unsigned long long>(girdiler[i].ofset),
                    static_cast<unsigned>(girdiler[i].kusak));
      if (auto y = s.write_all(satir); !y) return y;
    }
  }
  // /Size is one past the last entry's number. With no entries only object 0 exists, so /Size is
  // 1.
  const std::uint64_t boyut = girdiler.empty() ? 1 : std::uint64_t{girdiler.back().no} + 1;
  if (auto y = s.yaz("trailer\n<< /Size {}", boyut); !y) return y;
  for (const MetinOge& t : trailer) {
    // /Encrypt is never carried into the new trailer.
    if (t.anahtar == "Encrypt") continue;
    if (auto y = s.yaz(" /{} {}", t.anahtar, t.metin); !y) return y;
  }
  // startxref is the output position read before "xref" was written.
  return s.yaz(" >>\nstartxref\n{}\n%%EOF\n", tablo);
}

}  // namespace kolvex::pdf
