/*
 * Merges PDFs by streaming them. pdfleri_birlestir opens every source and sums the declared sizes,
 * then hands each source to a Birlestirici. Its pdf::Belge builder sends every piece it produces
 * through yaz to the store, at the running offset yazilan_. ekle writes each page anew with
 * /Parent pointing at the tree object reserved in the constructor, and it collects the
 * optional-content groups that the copy callback reports. bitir writes the tree, the catalog and
 * the trailer, then completes the store entry. The destructor cancels the entry unless that
 * succeeded, and a stored write failure takes precedence over the builder's own error in every
 * message.
 */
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
  // A reference is followed one level only: if the named object's value is itself a reference,
  // that reference is returned as it stands.
  if (auto r = d->ref()) {
    auto n = k.nesne(r->no);
    if (!n) return std::nullopt;
    return std::move(n->deger);
  }
  return *d;
}

// Only reference items of an array count. A missing value, a non-array value and direct items give
// nothing, and duplicate references collapse in the set.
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
  // Every step that cannot be read returns the empty set, so a broken configuration turns nothing
  // off instead of failing the merge.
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
  // Under /BaseState /OFF, every group in /OCGs that /ON does not list is off as well. For
  // example, /OCGs [5 6 7], /ON [6] and /OFF [] give {5, 7}. Any other base state leaves only the
  // /OFF list.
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

// Called only on objects that grup_mu accepted, so the dictionary is there. A mark whose value is
// not a boolean counts as unmarked.
bool isaretli(const pdf::Nesne& n) {
  const pdf::Deger* d = pdf::al(*n.sozluk(), "KolvexKapali");
  return d && d->mantik().value_or(false);
}

// The page's own entries (less the dropped ones) and the attributes it inherits, as one text.
std::string sayfa_metni(const pdf::Nesne& n, const pdf::Sayfa& s) {
  std::string t = "<<";
  for (const pdf::Oge& o : *n.sozluk()) {
    // Dropped keys are matched exactly. The remaining entries are written from the object's raw
    // text, so their values keep their source form.
    if (std::find(std::begin(kAtilan), std::end(kAtilan), o.anahtar) != std::end(kAtilan)) continue;
    t += pdf::oge_metni(n.ham, o);
    t += ' ';
  }
  // Inherited attributes follow the page's own entries as "/key text".
  for (const pdf::MetinOge& m : s.miras) t += "/" + m.anahtar + " " + m.metin + " ";
  return t + ">>";
}

}  // namespace

// yaz becomes the builder's output, so emitted pieces go straight to the store. agac_ is reserved
// from b_ at once, so pages can name their parent before bitir writes the tree; this relies on b_
// being declared before agac_.
Birlestirici::Birlestirici(const std::filesystem::path& depo, std::string_view kimlik, std::uint64_t toplam,
                           std::string_view surum)
    : depo_(depo),
      kimlik_(kimlik),
      toplam_(toplam),
      b_(surum, [this](std::string_view parca) { return yaz(parca); }),
      agac_(b_.ayir()) {}

Birlestirici::~Birlestirici() {
  // A destructor cannot report failure, so the result of the cancel is dropped.
  if (!bitti_) (void)store::iptal(depo_, kimlik_);
}

common::Sonuc<void, pdf::Hata> Birlestirici::yaz(std::string_view parca) {
  // Only the first piece carries the expected total and the free space for the store's space
  // check. The result of parca_yaz becomes the offset of the next piece.
  auto y = store::parca_yaz(depo_, kimlik_, yazilan_, parca, yazilan_ == 0 ? std::optional(toplam_) : std::nullopt,
                            yazilan_ == 0 ? store::bos_alan(depo_) : std::nullopt);
  if (!y) {
    // The store's failure is kept so that ekle and bitir report its wording instead of the
    // builder's generic error.
    yazmaHatasi_ = y.hata();
    return common::Basarisiz{pdf::Hata::bozuk(y.hata())};
  }
  yazilan_ = *y;
  return {};
}

common::Sonuc<void> Birlestirici::ekle(pdf::Kaynak& k, const std::vector<pdf::Sayfa>& sayfalar, std::string_view ad,
                                       const std::function<void(std::size_t)>& sayfaBitti, bool bilgiAl,
                                       const SayfaYerine& yerine) {
  // The groups the source's configuration turns off, and the groups copied (number, off).
  std::set<std::uint32_t> kapali = kapali_gruplar(k);
  std::vector<std::pair<std::uint32_t, bool>> kopyalanan;
  // The callback records each optional-content group as (number, off). For a group that is to be
  // off but lacks the mark, it answers "/KolvexKapali true"; for everything else it answers
  // nothing.
  int ki = b_.kaynak_ekle(k, [&](std::uint32_t no, const pdf::Nesne& n) -> std::string {
    if (!grup_mu(n)) return {};
    // An existing mark keeps a group off even when this source's configuration turns it on.
    bool kapat = kapali.contains(no) || isaretli(n);
    kopyalanan.emplace_back(no, kapat);
    return kapat && !isaretli(n) ? "/KolvexKapali true" : "";
  });
  const std::size_t onceki = kidler_.size();
  auto hata = [&](const pdf::Hata& h) -> common::Sonuc<void> {
    // Cutting kidler_ back to its earlier length removes every page of the failing source from the
    // tree that bitir writes.
    kidler_.resize(onceki);
    if (yazmaHatasi_) return common::Basarisiz{*yazmaHatasi_};
    return common::Basarisiz{adli_pdf_iletisi(h, ad)};
  };
  for (std::size_t j = 0; j < sayfalar.size(); ++j) {
    if (yerine) {
      auto yeni = yerine(j, b_, ki);
      if (!yeni) return hata(yeni.hata());
      if (*yeni) {
        pdf::Ref sayfa = b_.ayir();
        // substr(2) drops the answer's leading "<<" so that /Parent goes first. For example, "<<
        // /Type /Page … >>" becomes "<< /Parent 3 0 R  /Type /Page … >>".
        b_.yaz(sayfa, common::ileti("<< /Parent {} 0 R ", agac_.no) + (*yeni)->substr(2));
        // The result of b_.yaz is not checked; a store failure shows up only in yazmaHatasi_.
        if (yazmaHatasi_) return hata(pdf::Hata::bozuk(*yazmaHatasi_));
        kidler_.push_back(sayfa);
        if (sayfaBitti) sayfaBitti(j);
        continue;
      }
    }
    auto n = k.sayfa_nesnesi(sayfalar[j]);
    if (!n) return hata(n.hata());
    if (!n->sozluk()) return hata(pdf::Hata::bozuk("sayfa sözlük değil"));
    std::string metin = sayfa_metni(*n, sayfalar[j]);
    // The rebuilt page text is parsed again so that deger_kopyala can copy the objects it
    // references into this source's copies.
    auto deger = pdf::govde_ayristir(metin);
    if (!deger) return hata(deger.hata());
    auto kopya = b_.deger_kopyala(ki, metin, *deger);
    if (!kopya) return hata(kopya.hata());
    pdf::Ref sayfa = b_.ayir();
    b_.yaz(sayfa, common::ileti("<< /Parent {} 0 R ", agac_.no) + kopya->substr(2));
    if (yazmaHatasi_) return hata(pdf::Hata::bozuk(*yazmaHatasi_));
    kidler_.push_back(sayfa);
    if (sayfaBitti) sayfaBitti(j);
  }
  // Groups gathered by the callback are resolved to their numbers in the merged file; the off ones
  // also feed bitir's /OFF list.
  for (auto [no, kapat] : kopyalanan) {
    auto r = b_.kopyala(ki, no);  // already written: this only looks the copy up
    if (!r) return hata(r.hata());
    gruplar_.push_back(*r);
    if (kapat) kapalilar_.push_back(*r);
  }
  if (bilgiAl) {
    // The first Info entry is used. If it does not parse as a reference, the search stops without
    // info. When several sources set bilgiAl, the last one's info wins.
    for (const pdf::MetinOge& o : k.trailer()) {
      if (o.anahtar != "Info") continue;
      auto deger = pdf::govde_ayristir(o.metin);
      auto r = deger ? deger->ref() : std::nullopt;
      if (!r) break;
      auto kopya = b_.kopyala(ki, r->no);
      if (!kopya) return hata(kopya.hata());
      bilgi_ = *kopya;
    }
  }
  return {};
}

common::Sonuc<std::uint64_t> Birlestirici::bitir(std::string_view bilgi) {
  std::string kidMetni;
  for (const pdf::Ref& r : kidler_) kidMetni += common::ileti("{} 0 R ", r.no);
  // The tree object reserved in the constructor is written only now, when every kid and the count
  // are known.
  b_.yaz(agac_, common::ileti("<< /Type /Pages /Kids [{}] /Count {} >>", kidMetni, kidler_.size()));
  std::string katalog = common::ileti("<< /Type /Catalog /Pages {} 0 R", agac_.no);
  // /OCProperties is added only when some group was copied. Each group appears in /OCGs and in
  // exactly one of /OFF and /ON.
  if (!gruplar_.empty()) {
    std::string hepsi, kapali, acik;
    for (const pdf::Ref& r : gruplar_) {
      std::string ref = common::ileti("{} 0 R ", r.no);
      hepsi += ref;
      (std::find(kapalilar_.begin(), kapalilar_.end(), r) != kapalilar_.end() ? kapali : acik) += ref;
    }
    katalog += common::ileti(" /OCProperties << /OCGs [{}] /D << /OFF [{}] /ON [{}] >> >>", hepsi, kapali, acik);
  }
  pdf::Ref kok = b_.nesne(katalog + " >>");
  // The caller's info is used only when no source gave one and it is non-empty.
  if (!bilgi_ && !bilgi.empty()) bilgi_ = b_.nesne(bilgi);
  // The builder is consumed here: it writes the remaining objects and an xref stream with the
  // trailer.
  auto son = std::move(b_).bitir_aktar({.kok = kok, .bilgi = bilgi_, .bicim = pdf::XrefBicimi::Akis});
  if (!son) return common::Basarisiz{yazmaHatasi_ ? *yazmaHatasi_ : adli_pdf_iletisi(son.hata(), "")};
  // bitti_ is set only after the store completes, so a failure here still lets the destructor
  // cancel the partial file.
  auto tamam = store::bitir(depo_, kimlik_, yazilan_);
  if (!tamam) return common::Basarisiz{tamam.hata()};
  bitti_ = true;
  return yazilan_;
}

common::Sonuc<std::uint64_t> pdfleri_birlestir(const std::filesystem::path& depo, std::string_view kimlik,
                                               const std::vector<BirlestirilecekPdf>& pdfler,
                                               const BirlestirmeDinleyici& dinleyici) {
  // Every source is opened first: a broken one stops the merge before anything is written.
  std::vector<pdf::Kaynak> kaynaklar;
  std::vector<std::vector<pdf::Sayfa>> sayfalar;
  // Versions compare as strings, starting from "1.7". Sources of 1.4 and 2.0 give "2.0"; sources
  // that are all older give "1.7".
  std::string surum = "1.7";
  std::uint64_t toplam = 0;
  for (const BirlestirilecekPdf& p : pdfler) {
    auto k = pdf::Kaynak::dosyadan(p.yol);
    if (!k) return common::Basarisiz{adli_pdf_iletisi(k.hata(), p.ad)};
    auto s = k->sayfalar();
    if (!s) return common::Basarisiz{adli_pdf_iletisi(s.hata(), p.ad)};
    // A source without pages stops the merge like an unreadable one.
    if (s->empty()) return common::Basarisiz{adli_pdf_iletisi(pdf::Hata::bozuk("sayfa yok"), p.ad)};
    surum = std::max(surum, k->surum());
    kaynaklar.push_back(std::move(*k));
    sayfalar.push_back(std::move(*s));
    // The total is the sum of the declared sizes and is used for the space check and for progress.
    toplam += p.boyut;
  }
  Birlestirici b(depo, kimlik, toplam, surum);
  // biten counts the bytes of sources already merged; bildirilen is the last value sent to the
  // listener.
  std::uint64_t biten = 0, bildirilen = 0;
  for (std::size_t i = 0; i < pdfler.size(); ++i) {
    const BirlestirilecekPdf& p = pdfler[i];
    if (dinleyici) dinleyici(i, biten);
    const std::size_t adet = sayfalar[i].size();
    auto eklendi = b.ekle(kaynaklar[i], sayfalar[i], p.ad, [&](std::size_t j) {
      // Progress within a source is proportional to the pages done. With boyut 1000 and 4 pages,
      // after page j=1 it is biten + 500.
      std::uint64_t simdi = biten + p.boyut * (j + 1) / adet;
      // A report goes out only once progress has grown by at least 1% of the total since the last
      // one. With a total of 200000, that means steps of at least 2000 bytes.
      if (dinleyici && (simdi - bildirilen) * 100 >= toplam) {
        bildirilen = simdi;
        dinleyici(i, simdi);
      }
    });
    if (!eklendi) return common::Basarisiz{eklendi.hata()};
    biten += p.boyut;
  }
  // The index equal to the number of sources tells the listener that the file is being finished.
  if (dinleyici) dinleyici(pdfler.size(), biten);
  return b.bitir();
}

}  // namespace kolvex::workspace
