/*
 * Checks and then draws the variable fields of an export. hazirla reads the job's vdp settings and
 * fields and walks the printed cells of the chosen faces, checking each record once. It stops at
 * the first problem in data, references, box positions, fonts, letters or barcodes, and adds
 * milder issues to the notes. A returned instance holds the prepared barcodes and the opened
 * fonts. hucre draws each cell's record and collects failures and spills, and bitir, called after
 * the last face, writes the fonts and turns what was collected into a stop or notes.
 */
#include "compose/alan_dizgisi.h"

#include <algorithm>
#include <set>

#include "common/ileti.h"
#include "common/utf8.h"
#include "vdp/barkod.h"
#include "vdp/kalip.h"
#include "vdp/sutun_anahtari.h"
#include "vdp/tablo.h"

namespace kolvex::compose {

namespace {

// Text shrunk below this size, or below the field's own size when that is smaller, is noted as
// possibly unreadable.
constexpr double kKucukPunto = 5;

// Up to `n` items joined, with "…" where more were left out.
std::string ilk(const std::vector<std::string>& o, std::size_t n, std::string_view ayrac,
                std::string_view fazla = "…") {
  std::string s;
  // Example: {"a","b","c"} with n 2 and ", " gives "a, b…".
  for (std::size_t i = 0; i < std::min(n, o.size()); ++i) (s += i ? std::string(ayrac) : "") += o[i];
  if (o.size() > n) s += fazla;
  return s;
}

// "kayıt <up to n>" + " ve <n> kayıt daha" (records from 1).
std::string kayitlar(const std::vector<long long>& k, std::size_t n) {
  std::vector<std::string> o;
  for (long long v : k) o.push_back(std::to_string(v + 1));
  std::string s = "kayıt " + ilk(o, n, ", ", "");
  // Indices are zero-based and shown from 1: {0, 4, 9} with n 2 gives "kayıt 1, 5 ve 1 kayıt
  // daha".
  if (k.size() > n) s += common::ileti(" ve {} kayıt daha", k.size() - n);
  return s;
}

bool kesim_disinda(const vdp::Alan& a, double W, double H) {
  // A 0.01 mm tolerance keeps a box flush with the trim edge from counting as outside.
  return a.x < -0.01 || a.y < -0.01 || a.x + a.w > W + 0.01 || a.y + a.h > H + 0.01;
}

// The characters a font must carry: code points from 33, not 127..160, not white space.
bool basilan_harf(char32_t c) { return c >= 33 && !(c >= 127 && c <= 160) && c != 0x2028 && c != 0x3000; }

}  // namespace

// Values of the record for copy index kopya, in the context hazirla stores in baglam_, which must
// be set before the first call.
vdp::KayitDegerleri AlanDizgisi::degerler(int kopya) const { return vdp::recordValues(vdp_, kopya, baglam_); }

common::Sonuc<std::unique_ptr<AlanDizgisi>> AlanDizgisi::hazirla(const nlohmann::json& ayarlar,
                                                                 const imposition::YuzListesi& liste,
                                                                 std::span<const std::size_t> yuzler, Notlar& notlar,
                                                                 pdf::Belge& belge) {
  auto it = ayarlar.find("vdp");
  // No vdp object, a disabled job or no fields all give success with a null pointer, so no fields
  // are drawn.
  if (it == ayarlar.end() || !it->is_object()) return std::unique_ptr<AlanDizgisi>();
  auto d = std::make_unique<AlanDizgisi>(belge);
  d->vdp_ = vdp::vdp_oku(*it);
  d->alanlar_ = vdp::alanlar_oku(*it);
  if (!d->vdp_.enabled || d->alanlar_.empty()) return std::unique_ptr<AlanDizgisi>();
  // One spill record per field, indexed like alanlar_; the fit callback in hucre depends on this.
  d->tasmalar_.resize(d->alanlar_.size());

  std::vector<const imposition::Hucre*> hucreler;
  long long toplam = 0;
  // The record count is the highest copy index plus one, taken over every cell of the list and not
  // only the chosen faces.
  for (const imposition::Hucre& h : liste.hucreler) toplam = std::max<long long>(toplam, h.copy + 1LL);
  for (std::size_t y : yuzler)
    for (const imposition::Hucre& h : liste.hucreleri(liste.yuzler[y]))
      if (!h.bos() && h.page > 0 && h.copy >= 0) hucreler.push_back(&h);
  d->baglam_ = {vdp::simdiki_an(), toplam, std::nullopt};
  // Column names come from record 0's values and are compared below through columnKey, not as raw
  // text.
  for (const auto& [ad, deger] : d->degerler(0)) d->sutunlar_.push_back(ad);

  // References: data to read them from, and every column they name.
  std::set<std::string> anahtarlar;
  for (const auto& s : d->sutunlar_) anahtarlar.insert(vdp::columnKey(s));
  std::vector<std::string> adlar, eksik;
  for (const vdp::Alan& a : d->alanlar_)
    for (const std::string& s : vdp::templateColumns(a.kalip, d->sutunlar_)) {
      adlar.push_back("{" + s + "}");
      if (!anahtarlar.contains(vdp::columnKey(s)))
        eksik.push_back("\"" + a.name + "\" alanı {" + s + "} sütununu arıyor");
    }
  // References with neither data rows nor numbering stop the export, listing up to five
  // references.
  if (!adlar.empty() && d->vdp_.data.rows.empty() && !d->vdp_.data.numbering)
    return common::Basarisiz{
        common::ileti("Değişken veri alanları veri bekliyor ama veri yüklenmedi ({}). Veri "
                      "sekmesinden Excel / CSV yükle ya da numara ekle.",
                      ilk(adlar, 5, ", "))};
  if (!eksik.empty())
    return common::Basarisiz{common::ileti(
        "Değişken veride bulunamayan sütun: {}. Veri dosyasındaki başlıklar: {}. Alanın kalıbını ya da Excel "
        "başlığını düzelt.",
        ilk(eksik, 5, " · "), d->vdp_.data.columns.empty() ? "(yok)" : ilk(d->vdp_.data.columns, 1000, ", "))};

  for (const vdp::Alan& a : d->alanlar_)
    if (auto b = vdp::strayDollarWords(a.kalip, d->sutunlar_); !b.empty()) {
      // Each word is quoted without its first character.
      for (auto& k : b) k = "“" + k.substr(1) + "”";
      notlar.ekle(
          common::ileti("\"{}\" alanında {} veride bir sütun değil; olduğu gibi basıldı. Sütun adı "
                        "değiştiyse alanın içeriğini düzelt (sütun düğmeleri doğru adı yazar).",
                        a.name, ilk(b, 3, ", ")));
    }

  // Boxes outside the cut, on the trim size of the printed cells.
  if (!hucreler.empty()) {
    const imposition::Hucre& h = *hucreler.front();
    // The trim size comes from the first printed cell, with width and height swapped when it is
    // turned by 90 or 270.
    const bool dik = h.rotation % 180 != 0;
    const double W = dik ? h.h : h.w, H = dik ? h.w : h.h;
    std::vector<std::string> kodlar, metinler;
    for (const vdp::Alan& a : d->alanlar_) {
      if (!kesim_disinda(a, W, H)) continue;
      if (a.kind == vdp::AlanTuru::code)
        kodlar.push_back(common::ileti("\"{}\" ({})", a.name, vdp::sembologi(a.symbology).label));
      else if (a.kind == vdp::AlanTuru::text)
        metinler.push_back("\"" + a.name + "\"");
    }
    // A code outside the cut stops the export, because a cut symbol does not scan; text outside
    // only adds a note.
    if (!kodlar.empty())
      return common::Basarisiz{
          common::ileti("Barkod / QR alanı kesimin dışına taşıyor: {}. Kesilince okunmaz; alanı kesim içine al.",
                        ilk(kodlar, 5, ", "))};
    if (!metinler.empty())
      notlar.ekle(
          common::ileti("Metin alanı kesimin dışına taşıyor: {}. Yazı kutunun dışına çıkıyorsa kesilir; "
                        "kontrol et.",
                        ilk(metinler, 5, ", ")));
  }

  // Each text field's font, opened once.
  for (const vdp::Alan& a : d->alanlar_) {
    if (a.kind != vdp::AlanTuru::text) continue;
    const YaziSecimi s = resolveFont(a);
    // Opening here also fills the font cache, which the record loop below dereferences without a
    // check.
    if (auto y = d->yazilar_.ac(s); !y)
      return common::Basarisiz{
          common::ileti("\"{}\" alanının yazı tipi ({}) yüklenemedi: {}. Alanın yazı tipini "
                        "değiştir ya da dosyayı yeniden yükle.",
                        a.name, s.ad, y.hata())};
  }

  // Every printed cell: the codes asked for, the empty ones, the letters a font lacks.
  std::vector<vdp::BarkodIstegi> istekler;
  std::vector<long long> bosKodlar;
  struct Istek {
    long long kayit;
    const vdp::Alan* alan;
    std::string metin;
  };
  std::vector<Istek> kodIstekleri;
  std::vector<std::set<char32_t>> eksikHarf(d->alanlar_.size());
  std::vector<std::vector<long long>> eksikKayit(d->alanlar_.size());
  std::set<int> gorulen;
  for (const imposition::Hucre* h : hucreler) {
    // Each record is checked once, however many cells print it.
    if (!gorulen.insert(h->copy).second) continue;
    const vdp::KayitDegerleri deg = d->degerler(h->copy);
    for (std::size_t i = 0; i < d->alanlar_.size(); ++i) {
      const vdp::Alan& a = d->alanlar_[i];
      const std::string m = alan_metni(a, deg, d->sutunlar_);
      if (a.kind == vdp::AlanTuru::code) {
        if (vdp::kirp(m).empty()) {
          bosKodlar.push_back(h->copy);
        } else {
          istekler.push_back({a.symbology, m});
          kodIstekleri.push_back({h->copy, &a, m});
        }
      } else if (a.kind == vdp::AlanTuru::text) {
        Yazi* y = d->yazilar_.ac(resolveFont(a))->yazi;
        bool eksikVar = false;
        for (char32_t c : common::utf8_coz(m))
          if (basilan_harf(c) && !y->glif_var(c)) eksikHarf[i].insert(c), eksikVar = true;
        if (eksikVar) eksikKayit[i].push_back(h->copy);
      }
    }
  }
  // Stops at the first field with missing letters, listing up to 12 letters and 8 records.
  for (std::size_t i = 0; i < d->alanlar_.size(); ++i) {
    if (eksikHarf[i].empty()) continue;
    std::vector<std::string> harfler;
    for (char32_t c : eksikHarf[i]) harfler.push_back(common::utf8_yaz(std::u32string(1, c)));
    return common::Basarisiz{common::ileti(
        "\"{}\" ({}) alanının yazı tipinde olmayan harf var: {} — {}. Bu harfler boş basılırdı; onları taşıyan bir "
        "yazı tipi seç (DejaVu Sans hepsini taşır) ya da veriyi düzelt.",
        d->alanlar_[i].name, resolveFont(d->alanlar_[i]).ad, ilk(harfler, 12, " ", ""), kayitlar(eksikKayit[i], 8))};
  }
  if (!bosKodlar.empty()) {
    // Two empty code fields in one record add the same copy twice, hence the sort and the removal
    // of repeats.
    std::sort(bosKodlar.begin(), bosKodlar.end());
    bosKodlar.erase(std::unique(bosKodlar.begin(), bosKodlar.end()), bosKodlar.end());
    std::vector<std::string> o;
    for (long long k : bosKodlar) o.push_back(std::to_string(k + 1));
    std::string liste10 = ilk(o, 10, ", ", "");
    if (o.size() > 10) liste10 += common::ileti(" ve {} kayıt daha", o.size() - 10);
    return common::Basarisiz{
        common::ileti("Değişken veride {} kayıtta barkod boş: kayıt {}. Bu kayıtlar barkodsuz "
                      "basılırdı; veri dosyasında doldur ya da sil.",
                      o.size(), liste10)};
  }
  // All codes are prepared in one pass; each request is then checked for its own error.
  vdp::prepareBarcodes(istekler, d->barkodlar_, {});
  std::vector<std::string> basilamayan;
  for (const Istek& k : kodIstekleri)
    if (auto e = vdp::barcodeError(k.alan->symbology, k.metin, d->barkodlar_)) {
      std::u32string m = common::utf8_coz(k.metin);
      // A value over 40 code points is cut to 40 and followed by an ellipsis.
      std::string kisa = m.size() > 40 ? common::utf8_yaz(m.substr(0, 40)) + "…" : k.metin;
      // Trailing periods are dropped because the items are joined and the message adds its own
      // final period.
      std::string neden = *e;
      while (!neden.empty() && neden.back() == '.') neden.pop_back();
      basilamayan.push_back(common::ileti("Kayıt {} ({}: “{}”) {}", k.kayit + 1, k.alan->name, kisa, neden));
    }
  if (!basilamayan.empty()) {
    std::string s =
        common::ileti("Değişken veride {} barkod basılamıyor: {}", basilamayan.size(), ilk(basilamayan, 5, " · ", ""));
    if (basilamayan.size() > 5) s += common::ileti(" · ve {} kayıt daha", basilamayan.size() - 5);
    return common::Basarisiz{s + ". Veri dosyasında bu satırları düzeltip yeniden yükle."};
  }
  return d;
}

void AlanDizgisi::hucre(pdf::Icerik& ic, const imposition::Hucre& h, double yuk, bool arka) {
  // Same filter as in hazirla, so only checked records are drawn.
  if (h.bos() || h.page == 0 || h.copy < 0) return;
  const vdp::KayitDegerleri deg = degerler(h.copy);
  const bool dik = h.rotation % 180 != 0;
  HucreAlanlari ha{.alanlar = &alanlar_,
                   .degerler = &deg,
                   .sutunlar = &sutunlar_,
                   .hucre = {h.x, h.y, h.w, h.h},
                   .kesimW = dik ? h.h : h.w,
                   .kesimH = dik ? h.w : h.h,
                   .donus = h.rotation,
                   .yuzYuk = yuk,
                   .arka = arka,
                   .yazilar = &yazilar_,
                   .barkodlar = &barkodlar_,
                   .uyari = [&](const vdp::Alan& a, std::string ileti) { hatalar_.push_back(a.name + ": " + ileti); },
                   .sigdirma =
                       [&](const vdp::Alan& a, const vdp::MetinYerlesimi& y) {
                         // The field's index is its offset in alanlar_, which holds because
                         // drawCellFields iterates that same vector.
                         Tasmalar& t = tasmalar_[static_cast<std::size_t>(&a - alanlar_.data())];
                         if (y.tasma == vdp::Tasma::kesim) t.kesim.push_back(h.copy);
                         if (y.tasma == vdp::Tasma::kutu) t.kutu.push_back(h.copy);
                         // Example: a 4 pt field shrunk to 3.5 pt is noted, but a 12 pt field
                         // fitted at 6 pt is not.
                         if (y.punto < std::min(kKucukPunto, a.size)) t.kucuk.push_back(h.copy);
                       }};
  drawCellFields(ic, ha);
}

common::Sonuc<void> AlanDizgisi::bitir(Notlar& notlar) {
  // The fonts first: a preview goes on past the stops below and needs them written.
  if (auto y = yazilar_.yaz(); !y) return y;
  // Only the first drawing failure is reported.
  if (!hatalar_.empty()) return common::Basarisiz{hatalar_.front()};
  for (std::size_t i = 0; i < alanlar_.size(); ++i) {
    const vdp::Alan& a = alanlar_[i];
    Tasmalar& t = tasmalar_[i];
    for (auto* v : {&t.kesim, &t.kutu, &t.kucuk}) {
      // A record drawn in several cells is listed only once.
      std::sort(v->begin(), v->end());
      v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    // Text past the card edge stops the export, since it would print on the neighbouring card; box
    // spills and small text only add notes.
    if (!t.kesim.empty())
      return common::Basarisiz{common::ileti(
          "\"{}\" alanında yazı kartın dışına taşıyor ({}): komşu karta basılır. {}", a.name, kayitlar(t.kesim, 8),
          a.autoShrink ? "\"Sığdır\" en küçük puntoda da sığdıramıyor; kutuyu büyüt ya da metni kısalt."
                       : "Alanda \"Sığdır\"ı aç ya da kutuyu genişlet.")};
    if (!t.kutu.empty())
      notlar.ekle(common::ileti("\"{}\" alanında yazı kutudan taşıyor ({}); kart içinde kalıyor, yerleşimi kontrol et.",
                                a.name, kayitlar(t.kutu, 8)));
    if (!t.kucuk.empty())
      notlar.ekle(common::ileti("\"{}\" alanında yazı 5 puntonun altına küçüldü ({}); baskıda okunmayabilir.", a.name,
                                kayitlar(t.kucuk, 8)));
  }
  return {};
}

}  // namespace kolvex::compose
