// The cross-reference chain: from startxref through every /Prev and /XRefStm, classic tables and
// cross-reference streams alike. Sections are visited newest first and an entry is taken only if
// the number is not yet known, so the newest definition wins; the one exception is a hybrid
// file, whose classic table marks objects free that its /XRefStm stream holds compressed.
#include <algorithm>
#include <limits>
#include <unordered_set>

#include "common/ileti.h"
#include "pdf/ayr.h"
#include "pdf/kaynak_ic.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf {

namespace {

// One pending section: the offset to read, and whether it came from a /XRefStm key, which lets its
// entries replace free ones.
struct Bolum {
  std::uint64_t ofset;
  bool xrefStm;  // reached through /XRefStm
};

struct KlasikTablo {
  std::vector<std::pair<std::uint32_t, Giris>> girisler;
  Deger trailer;  // offsets relative to the parsed window
};

// `xref`, subsections of `first count` with `count` entries `offset generation n|f`, `trailer`
// and its dictionary.
AyrSonuc<KlasikTablo> xref_tablosu_ayristir(std::string_view bayt, bool son) {
  Ayr a{bayt, 0, son};
  auto kelime = [&]() -> AyrSonuc<std::string_view> {
    if (auto s = a.atla(); !s) return common::Basarisiz{s.hata()};
    return a.kelime();
  };
  auto sayi = [&](const char* hata) -> AyrSonuc<std::int64_t> {
    auto k = kelime();
    if (!k) return common::Basarisiz{k.hata()};
    auto t = tam(*k);
    if (!t) return soz_hatasi(hata);
    return *t;
  };
  auto x = kelime();
  if (!x) return common::Basarisiz{x.hata()};
  if (*x != "xref") return soz_hatasi("xref yok");

  KlasikTablo t;
  for (;;) {
    auto k = kelime();
    if (!k) return common::Basarisiz{k.hata()};
    if (*k == "trailer") break;
    auto ilk = tam(*k);
    if (!ilk) return soz_hatasi("xref bölüm başı");
    auto adet = sayi("xref bölüm sayısı");
    if (!adet) return common::Basarisiz{adet.hata()};
    if (*ilk < 0 || *adet < 0) return soz_hatasi("xref bölümü");
    for (std::int64_t i = 0; i < *adet; ++i) {
      auto ofset = sayi("xref girişi");
      if (!ofset) return common::Basarisiz{ofset.hata()};
      auto kusak = sayi("xref girişi");
      if (!kusak) return common::Basarisiz{kusak.hata()};
      auto tur = kelime();
      if (!tur) return common::Basarisiz{tur.hata()};
      if (*tur != "n" && *tur != "f") return soz_hatasi("xref giriş türü");
      const std::int64_t no = *ilk + i;
      // Numbers past the 32-bit range are skipped only after their three fields were read, so
      // parsing stays in step with the entries.
      if (no > std::numeric_limits<std::uint32_t>::max()) continue;
      if (*tur == "f") {
        t.girisler.emplace_back(static_cast<std::uint32_t>(no), Serbest{});
      } else if (*ofset > 0) {
        auto g = static_cast<std::uint16_t>(std::clamp<std::int64_t>(*kusak, 0, 65535));
        t.girisler.emplace_back(static_cast<std::uint32_t>(no), Dosyada{static_cast<std::uint64_t>(*ofset), g});
      }
    }
  }
  auto d = a.deger(0);
  if (!d) return common::Basarisiz{d.hata()};
  if (!d->deger.sozluk()) return soz_hatasi("trailer sözlük değil");
  t.trailer = std::move(d->deger);
  return t;
}

// Reads `boy` bytes at `bas` as a big-endian number: bytes 01 02 give 258, and a width of zero
// gives 0. W widths are at most 8, so the value fits.
std::uint64_t alan(std::string_view b, std::size_t bas, std::size_t boy) {
  std::uint64_t n = 0;
  for (std::size_t i = 0; i < boy; ++i) n = (n << 8) | static_cast<unsigned char>(b[bas + i]);
  return n;
}

}  // namespace

common::Sonuc<void, Hata> Kaynak::Ic::zincir_oku(std::uint64_t startxref) {
  // Sections wait on a stack. `gorulen` holds each offset already read, so a /Prev loop ends and
  // at most kXrefBolumu sections are read.
  std::vector<Bolum> yigin{{startxref, false}};
  std::unordered_set<std::uint64_t> gorulen;
  // Object 0 is never recorded. A known number keeps its entry, except that a free one is
  // overwritten by a non-free entry from a /XRefStm section. Once the table is full, ekle_yoksa
  // drops entries silently.
  auto giris_ekle = [&](std::uint32_t no, const Giris& g, bool xrefStm) {
    if (no == 0) return;
    const Giris* var = tablo.bul(no);
    if (!var) {
      tablo.ekle_yoksa(no, g);
    } else if (xrefStm && std::holds_alternative<Serbest>(*var) && !std::holds_alternative<Serbest>(g)) {
      tablo.koy(no, g);
    }
  };
  auto onceki = [&](const Sozluk& s, std::string_view anahtar, bool xrefStm) {
    const Deger* d = al(s, anahtar);
    // Only non-negative integers are followed; any other /Prev or /XRefStm value ends that branch
    // of the chain.
    if (d && d->tam() && *d->tam() >= 0) yigin.push_back({static_cast<std::uint64_t>(*d->tam()), xrefStm});
  };

  while (!yigin.empty()) {
    const Bolum b = yigin.back();
    yigin.pop_back();
    // A repeated offset is skipped, not an error. Once the cap is reached, every remaining section
    // is popped and skipped.
    if (gorulen.size() >= sinir::kXrefBolumu || !gorulen.insert(b.ofset).second) continue;

    auto yoklama = pencere(b.ofset, sinir::kXrefYoklama);
    if (!yoklama) return common::Basarisiz{yoklama.hata()};
    // Whatever `atla` skips before the keyword is stepped over, so `bas` is the table's real start
    // even when the offset points a little early.
    Ayr bos{yoklama->bayt(), 0, true};
    (void)bos.atla();
    const std::uint64_t bas = b.ofset + bos.konum;

    if (yoklama->bayt().substr(bos.konum).starts_with("xref")) {
      auto p = buyuyerek_ayristir(*this, bas, sinir::kXrefPenceresi, xref_tablosu_ayristir);
      if (!p) return common::Basarisiz{p.hata()};
      auto& [w, t] = *p;
      if (!t) {
        if (t.hata().eksik()) return common::Basarisiz{Hata::bozuk("xref tablosu yarım", bas)};
        return common::Basarisiz{Hata::bozuk(common::ileti("xref tablosu: {}", t.hata().metin), bas)};
      }
      for (const auto& [no, g] : t->girisler) giris_ekle(no, g, b.xrefStm);
      const Sozluk& s = *t->trailer.sozluk();
      // The trailer's offsets are relative to the parsed window, so the window's bytes go along
      // with it.
      trailer_al(w.bayt(), s);
      onceki(s, "Prev", false);
      // XRefStm is pushed last so it is read next, before /Prev. In a hybrid file, the stream's
      // compressed entries then meet the free entries this table already recorded, and giris_ekle
      // lets them replace those.
      onceki(s, "XRefStm", true);
      continue;
    }

    auto n = nesne_ofsette_dene(b.ofset, std::nullopt);
    if (!n) return common::Basarisiz{n.hata()};
    const Sozluk* s = n->sozluk();
    // Anything that is not a classic table must be a /Type /XRef stream object at the section's
    // own offset.
    if (!s || !ad_mi(al(*s, "Type"), "XRef")) return common::Basarisiz{Hata::bozuk("xref bulunamadı", b.ofset)};
    if (!n->akis) return common::Basarisiz{Hata::bozuk("xref akışı veri yok", b.ofset)};
    const Dizi* w = al(*s, "W") ? al(*s, "W")->dizi() : nullptr;
    if (!w) return common::Basarisiz{Hata::bozuk("xref akışında W yok", b.ofset)};
    std::size_t gen[3];
    if (w->size() < 3) return common::Basarisiz{Hata::bozuk("xref akışında W geçersiz", b.ofset)};
    // W needs at least three widths, each an integer from 0 to 8; only the first three make up an
    // entry.
    for (std::size_t i = 0; i < w->size(); ++i) {
      auto t = (*w)[i].deger.tam();
      if (!t || *t < 0 || *t > 8) return common::Basarisiz{Hata::bozuk("xref akışında W geçersiz", b.ofset)};
      if (i < 3) gen[i] = static_cast<std::size_t>(*t);
    }
    const Deger* boyut = al(*s, "Size");
    if (!boyut || !boyut->tam()) return common::Basarisiz{Hata::bozuk("xref akışında Size yok", b.ofset)};

    std::vector<std::pair<std::int64_t, std::int64_t>> araliklar;
    const Dizi* index = al(*s, "Index") ? al(*s, "Index")->dizi() : nullptr;
    // /Index is read as pairs of first number and count; a trailing odd element or a pair with a
    // non-integer is ignored. Without /Index the entries are numbered 0 to /Size − 1.
    if (index) {
      for (std::size_t i = 0; i + 1 < index->size(); i += 2) {
        auto ilk = (*index)[i].deger.tam();
        auto adet = (*index)[i + 1].deger.tam();
        if (ilk && adet) araliklar.emplace_back(*ilk, *adet);
      }
    } else {
      araliklar.emplace_back(0, *boyut->tam());
    }

    // Entries are taken as the data is decoded; a zero-width entry carries nothing.
    const std::size_t genislik = gen[0] + gen[1] + gen[2];
    std::string artik;
    std::size_t aralik = 0;
    std::int64_t sira = 0;
    // Walks the ranges in order, numbering entries: with /Index [0 2 10 1] the entries are objects
    // 0, 1 and 10. It returns false once every range is used up, and that stops decoding.
    auto giris_oku = [&](std::string_view e) {
      while (aralik < araliklar.size() && sira >= araliklar[aralik].second) ++aralik, sira = 0;
      if (aralik >= araliklar.size()) return false;
      const std::int64_t no = araliklar[aralik].first + sira++;
      if (no < 0 || no > std::numeric_limits<std::uint32_t>::max()) return true;
      // A zero first width makes every entry type 1.
      const std::uint64_t tur = gen[0] == 0 ? 1 : alan(e, 0, gen[0]);
      const std::uint64_t a2 = alan(e, gen[0], gen[1]);
      const std::uint64_t a3 = alan(e, gen[0] + gen[1], gen[2]);
      const auto n32 = static_cast<std::uint32_t>(no);
      // Type 0 is free, type 1 lies in the file, and type 2 lies inside an object stream, taken
      // only if both fields fit 32 bits. Any other type is dropped but still uses up a number.
      if (tur == 0) {
        giris_ekle(n32, Serbest{}, b.xrefStm);
      } else if (tur == 1) {
        giris_ekle(n32, Dosyada{a2, static_cast<std::uint16_t>(std::min<std::uint64_t>(a3, 65535))}, b.xrefStm);
      } else if (tur == 2 && a2 <= std::numeric_limits<std::uint32_t>::max() &&
                 a3 <= std::numeric_limits<std::uint32_t>::max()) {
        giris_ekle(n32, Akista{static_cast<std::uint32_t>(a2), static_cast<std::uint32_t>(a3)}, b.xrefStm);
      }
      return true;
    };
    // With every width zero an entry has no bytes, so the stream is not decoded and the section
    // adds no entries.
    if (genislik > 0) {
      auto c = akis_coz(*s, *n->akis, [&](std::string_view p) -> common::Sonuc<Devam, Hata> {
        std::size_t i = 0;
        // An entry split across pieces is finished here. With width 4 and a 10-byte piece, two
        // entries are read and 2 bytes kept; the next piece's first 2 bytes complete the third.
        if (!artik.empty()) {
          const std::size_t eksik = std::min(genislik - artik.size(), p.size());
          artik.append(p.substr(0, eksik));
          i = eksik;
          if (artik.size() < genislik) return Devam::Evet;
          if (!giris_oku(artik)) return Devam::Dur;
          artik.clear();
        }
        for (; i + genislik <= p.size(); i += genislik)
          if (!giris_oku(p.substr(i, genislik))) return Devam::Dur;
        artik.assign(p.substr(i));
        return Devam::Evet;
      });
      if (!c) return common::Basarisiz{c.hata()};
    }
    trailer_al(n->ham, *s);
    // A stream section follows only /Prev; a /XRefStm key in it is not read.
    onceki(*s, "Prev", false);
  }
  return {};
}

}  // namespace kolvex::pdf
