#include "workspace/birlestirme.h"

#include <algorithm>
#include <optional>
#include <set>

#include "common/ileti.h"
#include "pdf/belge.h"
#include "pdf/kaynak.h"
#include "store/kaynak_depo.h"
#include "workspace/pdf_okuma.h"

namespace kolvex::workspace {

namespace {

// Page entries a merged page does without: its old parent, article beads and thumbnails that
// point into the old document, and applications' private data.
constexpr std::string_view kAtilan[] = {"Parent", "B", "Thumb", "PieceInfo"};

// A direct value, or the value of the object a reference names (none when it cannot be read).
std::optional<pdf::Deger> coz(pdf::Kaynak& k, const pdf::Deger* d) {
  if (!d) return std::nullopt;
  if (auto r = d->ref()) {
    auto n = k.nesne(r->no);
    if (!n) return std::nullopt;
    return std::move(n->deger);
  }
  return *d;
}

std::set<std::uint32_t> referanslar(const pdf::Deger* d) {
  std::set<std::uint32_t> s;
  if (const pdf::Dizi* a = d ? d->dizi() : nullptr) {
    for (const auto& o : *a) {
      if (auto r = o.deger.ref()) s.insert(r->no);
    }
  }
  return s;
}

// The groups the source's default configuration turns off. A source without optional content,
// or one whose configuration cannot be read, turns none off.
std::set<std::uint32_t> kapali_gruplar(pdf::Kaynak& k) {
  auto kok = k.kok();
  if (!kok) return {};
  auto katalog = k.nesne(*kok);
  if (!katalog || !katalog->sozluk()) return {};
  auto ozellik = coz(k, pdf::al(*katalog->sozluk(), "OCProperties"));
  if (!ozellik || !ozellik->sozluk()) return {};
  auto d = coz(k, pdf::al(*ozellik->sozluk(), "D"));
  if (!d || !d->sozluk()) return {};
  const pdf::Sozluk& ayar = *d->sozluk();
  auto kapali = coz(k, pdf::al(ayar, "OFF"));
  std::set<std::uint32_t> sonuc = referanslar(kapali ? &*kapali : nullptr);
  if (pdf::ad_mi(pdf::al(ayar, "BaseState"), "OFF")) {
    auto acik = coz(k, pdf::al(ayar, "ON"));
    std::set<std::uint32_t> acikSet = referanslar(acik ? &*acik : nullptr);
    auto gruplar = coz(k, pdf::al(*ozellik->sozluk(), "OCGs"));
    for (std::uint32_t no : referanslar(gruplar ? &*gruplar : nullptr)) {
      if (!acikSet.contains(no)) sonuc.insert(no);
    }
  }
  return sonuc;
}

bool grup_mu(const pdf::Nesne& n) {
  const pdf::Sozluk* s = n.sozluk();
  return s && pdf::ad_mi(pdf::al(*s, "Type"), "OCG");
}

bool isaretli(const pdf::Nesne& n) {
  const pdf::Deger* d = pdf::al(*n.sozluk(), "KolvexKapali");
  return d && d->mantik().value_or(false);
}

// The page's own entries (less the dropped ones) and the attributes it inherits, as one text.
std::string sayfa_metni(const pdf::Nesne& n, const pdf::Sayfa& s) {
  std::string t = "<<";
  for (const pdf::Oge& o : *n.sozluk()) {
    if (std::find(std::begin(kAtilan), std::end(kAtilan), o.anahtar) != std::end(kAtilan)) continue;
    t += pdf::oge_metni(n.ham, o);
    t += ' ';
  }
  for (const pdf::MetinOge& m : s.miras) t += "/" + m.anahtar + " " + m.metin + " ";
  return t + ">>";
}

class Birlestirme {
 public:
  Birlestirme(const std::filesystem::path& depo, std::string_view kimlik, std::uint64_t toplam)
      : depo_(depo), kimlik_(kimlik), toplam_(toplam) {}

  common::Sonuc<std::uint64_t> calistir(const std::vector<BirlestirilecekPdf>& pdfler,
                                        const BirlestirmeDinleyici& dinleyici) {
    // Every source is opened first: a broken one stops the merge before anything is written.
    std::vector<pdf::Kaynak> kaynaklar;
    std::vector<std::vector<pdf::Sayfa>> sayfalar;
    std::string surum = "1.7";
    for (const BirlestirilecekPdf& p : pdfler) {
      auto k = pdf::Kaynak::dosyadan(p.yol);
      if (!k) return common::Basarisiz{adli_pdf_iletisi(k.hata(), p.ad)};
      auto s = k->sayfalar();
      if (!s) return common::Basarisiz{adli_pdf_iletisi(s.hata(), p.ad)};
      if (s->empty()) return common::Basarisiz{adli_pdf_iletisi(pdf::Hata::bozuk("sayfa yok"), p.ad)};
      surum = std::max(surum, k->surum());
      kaynaklar.push_back(std::move(*k));
      sayfalar.push_back(std::move(*s));
    }

    pdf::Belge b(surum, [this](std::string_view parca) { return yaz(parca); });
    pdf::Ref agac = b.ayir();
    std::vector<pdf::Ref> kidler;
    std::vector<pdf::Ref> gruplar, kapalilar;
    std::uint64_t biten = 0;
    // Per source: the groups its configuration turns off, and the groups copied (number, off).
    struct Gruplari {
      std::set<std::uint32_t> kapali;
      std::vector<std::pair<std::uint32_t, bool>> kopyalanan;
    };
    std::vector<Gruplari> kaynakGruplari(pdfler.size());
    for (std::size_t i = 0; i < pdfler.size(); ++i) {
      const BirlestirilecekPdf& p = pdfler[i];
      pdf::Kaynak& k = kaynaklar[i];
      if (dinleyici) dinleyici(i, biten);
      Gruplari& g = kaynakGruplari[i];
      g.kapali = kapali_gruplar(k);
      int ki = b.kaynak_ekle(k, [&g](std::uint32_t no, const pdf::Nesne& n) -> std::string {
        if (!grup_mu(n)) return {};
        bool kapat = g.kapali.contains(no) || isaretli(n);
        g.kopyalanan.emplace_back(no, kapat);
        return kapat && !isaretli(n) ? "/KolvexKapali true" : "";
      });
      auto hata = [&](const pdf::Hata& h) -> common::Sonuc<std::uint64_t> {
        if (yazmaHatasi_) return common::Basarisiz{*yazmaHatasi_};
        return common::Basarisiz{adli_pdf_iletisi(h, p.ad)};
      };
      const auto& liste = sayfalar[i];
      for (std::size_t j = 0; j < liste.size(); ++j) {
        auto n = k.sayfa_nesnesi(liste[j]);
        if (!n) return hata(n.hata());
        if (!n->sozluk()) return hata(pdf::Hata::bozuk("sayfa sözlük değil"));
        std::string metin = sayfa_metni(*n, liste[j]);
        auto deger = pdf::govde_ayristir(metin);
        if (!deger) return hata(deger.hata());
        auto kopya = b.deger_kopyala(ki, metin, *deger);
        if (!kopya) return hata(kopya.hata());
        pdf::Ref sayfa = b.ayir();
        b.yaz(sayfa, common::ileti("<< /Parent {} 0 R ", agac.no) + kopya->substr(2));
        if (yazmaHatasi_) return common::Basarisiz{*yazmaHatasi_};
        kidler.push_back(sayfa);
        std::uint64_t simdi = biten + p.boyut * (j + 1) / liste.size();
        if (dinleyici && (simdi - bildirilen_) * 100 >= toplam_) {
          bildirilen_ = simdi;
          dinleyici(i, simdi);
        }
      }
      for (auto [no, kapat] : g.kopyalanan) {
        auto r = b.kopyala(ki, no);  // already written: this only looks the copy up
        if (!r) return hata(r.hata());
        gruplar.push_back(*r);
        if (kapat) kapalilar.push_back(*r);
      }
      biten += p.boyut;
    }

    if (dinleyici) dinleyici(pdfler.size(), biten);
    std::string kidMetni;
    for (const pdf::Ref& r : kidler) kidMetni += common::ileti("{} 0 R ", r.no);
    b.yaz(agac, common::ileti("<< /Type /Pages /Kids [{}] /Count {} >>", kidMetni, kidler.size()));
    std::string katalog = common::ileti("<< /Type /Catalog /Pages {} 0 R", agac.no);
    if (!gruplar.empty()) {
      std::string hepsi, kapali, acik;
      for (const pdf::Ref& r : gruplar) {
        std::string ref = common::ileti("{} 0 R ", r.no);
        hepsi += ref;
        (std::find(kapalilar.begin(), kapalilar.end(), r) != kapalilar.end() ? kapali : acik) += ref;
      }
      katalog += common::ileti(" /OCProperties << /OCGs [{}] /D << /OFF [{}] /ON [{}] >> >>", hepsi, kapali, acik);
    }
    pdf::Ref kok = b.nesne(katalog + " >>");
    auto son = std::move(b).bitir_aktar({.kok = kok, .bicim = pdf::XrefBicimi::Akis});
    if (!son) return common::Basarisiz{yazmaHatasi_ ? *yazmaHatasi_ : adli_pdf_iletisi(son.hata(), "")};
    auto bitti = store::bitir(depo_, kimlik_, yazilan_);
    if (!bitti) return common::Basarisiz{bitti.hata()};
    return yazilan_;
  }

  // Anything left of an unfinished merge goes.
  void temizle() { (void)store::iptal(depo_, kimlik_); }

 private:
  common::Sonuc<void, pdf::Hata> yaz(std::string_view parca) {
    auto y = store::parca_yaz(depo_, kimlik_, yazilan_, parca, yazilan_ == 0 ? std::optional(toplam_) : std::nullopt,
                              yazilan_ == 0 ? store::bos_alan(depo_) : std::nullopt);
    if (!y) {
      yazmaHatasi_ = y.hata();
      return common::Basarisiz{pdf::Hata::bozuk(y.hata())};
    }
    yazilan_ = *y;
    return {};
  }

  const std::filesystem::path& depo_;
  std::string kimlik_;
  std::uint64_t toplam_;
  std::uint64_t yazilan_ = 0;
  std::uint64_t bildirilen_ = 0;
  std::optional<std::string> yazmaHatasi_;
};

}  // namespace

common::Sonuc<std::uint64_t> pdfleri_birlestir(const std::filesystem::path& depo, std::string_view kimlik,
                                               const std::vector<BirlestirilecekPdf>& pdfler,
                                               const BirlestirmeDinleyici& dinleyici) {
  std::uint64_t toplam = 0;
  for (const BirlestirilecekPdf& p : pdfler) toplam += p.boyut;
  Birlestirme b(depo, kimlik, toplam);
  auto sonuc = b.calistir(pdfler, dinleyici);
  if (!sonuc) b.temizle();
  return sonuc;
}

}  // namespace kolvex::workspace
