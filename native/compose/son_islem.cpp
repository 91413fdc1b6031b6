/*
 * Finishes a composed PDF by parsing it into a NesneTablosu and running passes over the table in a
 * fixed order. Unreachable objects are dropped first, then identical streams are merged in rounds.
 * Next, downsampling requests (when `kucult` is set) and recompression requests are written as
 * dictionary entries, and a last sweep runs before the table is written back out. Each pass adds
 * its savings and counts to the report, and `ipucu` records whether any request was written.
 */
#include "compose/son_islem.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <unordered_map>
#include <vector>

#include "compose/cozunurluk.h"
#include "compose/nesne_tablosu.h"
#include "pdf/akis.h"
#include "pdf/kaynak.h"

namespace kolvex::compose {

namespace {

// At most this many merge rounds.
constexpr int kBirlestirmeTuru = 6;
// Streams smaller than this are not asked to recompress unless `isaret` holds for their
// dictionary.
constexpr std::uint64_t kSikistirmaEsigi = 64;

// 32-bit FNV-1a hash; it only buckets candidates, and equal bytes are still compared in full.
std::uint32_t fnv1a(std::string_view v) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : v) h = (h ^ c) * 16777619u;
  return h;
}

bool resim_mi(const BellekNesnesi& n) { return n.sozluk() && pdf::ad_mi(pdf::al(*n.sozluk(), "Subtype"), "Image"); }

void erisilemeyenleri_at(NesneTablosu& t, OptimizasyonRaporu& r) {
  const std::set<std::uint32_t> erisilen = t.erisilen();
  // `erase` returns the next iterator, so the loop advances only when nothing is removed.
  for (auto it = t.nesneler().begin(); it != t.nesneler().end();) {
    if (erisilen.contains(it->first)) {
      ++it;
      continue;
    }
    ++r.erisilemeyen;
    r.kazanc += it->second.boyut();
    it = t.nesneler().erase(it);
  }
}

// Streams of equal stored bytes and equal dictionaries become one, in rounds, since streams that
// referred to two merged ones are equal in the next.
void ayni_akislari_birlestir(NesneTablosu& t, OptimizasyonRaporu& r) {
  // Streams used as masks are counted among merged streams, not as images.
  std::set<std::uint32_t> maskeler;
  for (const auto& [no, n] : t.nesneler()) {
    if (!n.sozluk()) continue;
    for (const char* k : {"SMask", "Mask"})
      if (const pdf::Deger* m = pdf::al(*n.sozluk(), k); m && m->ref()) maskeler.insert(m->ref()->no);
  }
  // The value is how many images were merged into the kept one, including through earlier rounds.
  std::map<std::uint32_t, std::uint64_t> gruplar;  // kept image → images merged into it
  for (int tur = 0; tur < kBirlestirmeTuru; ++tur) {
    std::map<std::pair<std::size_t, std::string>, std::vector<std::uint32_t>> adaylar;
    for (const auto& [no, n] : t.nesneler())
      if (n.veri && n.sozluk()) adaylar[{n.veri->size(), pdf::sozluk_anahtari(n.metin, *n.sozluk())}].push_back(no);
    std::map<std::uint32_t, std::uint32_t> esler;
    for (const auto& [anahtar, nolar] : adaylar) {
      if (nolar.size() < 2) continue;
      std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> izler;
      for (std::uint32_t no : nolar) {
        const std::string& veri = *t.nesne(no)->veri;
        auto& ayniIz = izler[fnv1a(veri)];
        // Full byte comparison rules out hash collisions; the first stream of each equal set is
        // the one kept.
        auto asil =
            std::find_if(ayniIz.begin(), ayniIz.end(), [&](std::uint32_t a) { return *t.nesne(a)->veri == veri; });
        if (asil == ayniIz.end()) {
          ayniIz.push_back(no);
        } else {
          esler[no] = *asil;
        }
      }
    }
    // No merges this round means later rounds cannot find any either.
    if (esler.empty()) break;
    for (const auto& [kopya, asil] : esler) {
      const BellekNesnesi& n = *t.nesne(kopya);
      r.kazanc += n.boyut();
      if (resim_mi(n) && !maskeler.contains(kopya)) {
        // Example: round 1 merges B into A (gruplar[A] = 1); round 2 merges A into C, so
        // gruplar[C] becomes 1 + 1 = 2 and A's entry is removed, giving a group of 3 images.
        gruplar[asil] += 1 + gruplar[kopya];
        gruplar.erase(kopya);
      } else {
        ++r.ayniAkis;
      }
    }
    // References are redirected before deletion, so none points at a removed object.
    t.refleri_degistir(esler);
    for (const auto& e : esler) t.nesneler().erase(e.first);
  }
  for (const auto& [asil, n] : gruplar) {
    if (n == 0) continue;
    // Adds 1 for the kept image itself.
    r.ayniResim += n + 1;
    ++r.ayniGrup;
  }
}

// /KVSikistir on every stream stored with Flate alone and not already asked smaller: the
// components of an 8-bit image without decode parameters (the pass then tries PNG prediction),
// else 0.
std::uint64_t sikistirma_istekleri(NesneTablosu& t) {
  std::uint64_t sayi = 0;
  std::vector<std::pair<std::uint32_t, int>> istekler;
  for (const auto& [no, n] : t.nesneler()) {
    if (!n.veri || !n.sozluk()) continue;
    const pdf::Sozluk& s = *n.sozluk();
    auto suzgec = pdf::suzgecler(s);
    // Only streams with exactly one filter, FlateDecode, and no KVKucult or KVSikistir entry yet.
    if (!suzgec || suzgec->size() != 1 || suzgec->front() != "FlateDecode" || pdf::al(s, "KVKucult") ||
        pdf::al(s, "KVSikistir"))
      continue;
    if (!pdf::isaret(s) && n.veri->size() < kSikistirmaEsigi) continue;
    int bilesen = 0;
    // The component count is found only for 8-bit images without DecodeParms; every other stream
    // gets 0.
    if (resim_mi(n) && pdf::sayi(s, "BitsPerComponent", 0) == 8 && !pdf::al(s, "DecodeParms"))
      if (const pdf::Deger* renk = pdf::al(s, "ColorSpace"))
        bilesen = pdf::bilesen_sayisi(*renk, t.bulucu()).value_or(0);
    istekler.emplace_back(no, bilesen);
  }
  // Collected first and written after the walk, since `ekle` re-parses entries of the map being
  // iterated.
  for (const auto& [no, bilesen] : istekler) {
    t.ekle(no, "KVSikistir", std::to_string(bilesen));
    ++sayi;
  }
  return sayi;
}

}  // namespace

void OptimizasyonRaporu::ekle(const OptimizasyonRaporu& r) {
  kazanc += r.kazanc;
  ayniResim += r.ayniResim;
  ayniGrup += r.ayniGrup;
  ayniAkis += r.ayniAkis;
  kullanilmayanKaynak += r.kullanilmayanKaynak;
  erisilemeyen += r.erisilemeyen;
  yenidenSikistirilan += r.yenidenSikistirilan;
  kucultulen += r.kucultulen;
  for (const auto& [sebep, n] : r.atlanan) atlanan[sebep] += n;
  sure += r.sure;
}

void OptimizasyonRaporu::doldurma_ekle(const pdf::DoldurRaporu& r) {
  kazanc += r.kucultKazanc + r.sikistirmaKazanc;
  kucultulen += r.kucultulen;
  yenidenSikistirilan += r.sikistirilan;
  for (const auto& [sebep, n] : r.atlanan) atlanan[sebep] += n;
}

common::Sonuc<SonIslem, pdf::Hata> belgeyi_son_isle(std::string pdf, bool kucult) {
  const auto bas = std::chrono::steady_clock::now();
  auto k = pdf::Kaynak::bellekten(std::move(pdf));
  if (!k) return common::Basarisiz{k.hata()};
  auto t = NesneTablosu::oku(*k);
  if (!t) return common::Basarisiz{t.hata()};
  SonIslem s;
  // This sweep runs before merging, so unreachable streams are neither counted as duplicates nor
  // rewritten.
  erisilemeyenleri_at(*t, s.rapor);
  ayni_akislari_birlestir(*t, s.rapor);
  if (kucult) {
    KucultmeKarari karar = kucultme_istekleri(*t, *k);
    for (const auto& [sebep, n] : karar.atlanan) s.rapor.atlanan[sebep] += n;
    s.ipucu = karar.istenen > 0;
  }
  if (sikistirma_istekleri(*t) > 0) s.ipucu = true;
  // Second sweep just before writing.
  erisilemeyenleri_at(*t, s.rapor);
  s.pdf = t->yaz(k->surum());
  // Elapsed time in milliseconds, covering parsing through writing.
  s.rapor.sure = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - bas).count());
  return s;
}

}  // namespace kolvex::compose
