/*
 * Finishes a composed PDF once its faces are written. It sums what the shown source pages carry
 * but will not print into user notes, copies the source's optional-content groups into the output
 * and lists them with the program's own, and embeds the chosen CMYK profile as the output intent.
 * belgeyi_bitir fixes the order: notes, layers, output intent, the identifier from a seed, the
 * Info dictionary (plus XMP for PDF/X-4), and the catalog last, because the catalog names objects
 * that the earlier steps allocate.
 */
#include "compose/belge_bitirme.h"

#include "common/ileti.h"
#include "common/sayi.h"
#include "compose/kimlik.h"
#include "pdf/icerik.h"

namespace kolvex::compose {

namespace {

// gorulen is a set, so a page placed on many faces is counted once; a page number the source
// cannot give is skipped.
void notlari_yaz(Bitirme& b) {
  int yorum = 0, gorunumsuz = 0;
  for (int no : b.gorulen) {
    auto s = b.kaynak.sayfa(no);
    if (!s) continue;
    yorum += (*s)->yorum;
    gorunumsuz += (*s)->gorunumsuz;
  }
  // A note is added only when the count is above zero, so a clean source adds no notes.
  if (yorum > 0)
    b.notlar.ekle("PDF'te " + common::tr_tamsayi(yorum) +
                  " yorum/damga var; çıktıya basılmaz. Basılması gerekiyorsa Acrobat'ta \"PDF olarak yazdır\" ile "
                  "düzleştirip yeniden ekle.");
  if (gorunumsuz > 0)
    b.notlar.ekle("PDF'te " + common::tr_tamsayi(gorunumsuz) +
                  " form alanının görünümü yok ve program çizemedi; bu alanlar boş basılır. Acrobat'ta \"PDF olarak "
                  "yazdır\" ile düzleştirip yeniden ekle.");
}

// /OCProperties rebuilt: every group, those marked off in /OFF, the rest in /ON.
common::Sonuc<std::string, pdf::Hata> katmanlar(Bitirme& b) {
  // With no source groups and no program groups the catalog gets no /OCProperties at all.
  if (b.kaynak.ocgler().empty() && b.katmanlar.empty()) return std::string();
  std::string hepsi, kapali, acik;
  for (std::uint32_t no : b.kaynak.ocgler()) {
    // Each source group is copied into the output, and any copy failure aborts the whole finish; a
    // copy that yields object number 0 is left out of every array.
    auto r = b.belge.kopyala(b.kaynakNo, no);
    if (!r) return common::Basarisiz{r.hata()};
    if (!r->no) continue;
    std::string ref = common::ileti("{} 0 R ", r->no);
    hepsi += ref;
    (b.kaynak.kapali(no) ? kapali : acik) += ref;
  }
  // The program's own groups always go into /ON, so they show by default whatever the source had
  // switched off.
  for (const auto& r : b.katmanlar) {
    hepsi += common::ileti("{} 0 R ", r.no);
    acik += common::ileti("{} 0 R ", r.no);
  }
  std::string ad = b.pdfx ? " /Name " + pdf::metin_dizesi("Varsayılan") : std::string();
  // Example: source group copied as 12 and marked off, program group 40 → "/OCGs [12 0 R 40 0 R ]
  // /D << /OFF [12 0 R ] /ON [40 0 R ] >>".
  return " /OCProperties << /OCGs [" + hepsi + "] /D <<" + ad + " /OFF [" + kapali + "] /ON [" + acik + "] >> >>";
}

// With no profile the catalog gets no output intent. /N 4 declares four components; the bytes go
// through the program-wide compression cache. For PDF/X the identifier is the derived condition
// name, otherwise the profile's own name.
std::string cikti_amaclari(Bitirme& b) {
  if (!b.profil) return {};
  const auto& [amac, bilgi] = *b.profil;
  pdf::Ref akis = b.belge.ayir();
  b.belge.akis_yaz(akis, " /N 4 /Filter /FlateDecode", sikistirilmis_profil(amac.bayt));
  std::string kosul = b.pdfx ? cikti_kosulu(bilgi.ad) : bilgi.ad;
  return " /OutputIntents [<< /Type /OutputIntent /S /GTS_PDFX /OutputConditionIdentifier " + pdf::metin_dizesi(kosul) +
         " /OutputCondition " + pdf::metin_dizesi(bilgi.ad) + " /Info " + pdf::metin_dizesi(bilgi.ad) +
         " /RegistryName (http://www.color.org)" + common::ileti(" /DestOutputProfile {} 0 R >>]", akis.no);
}

}  // namespace

// Example: title "Is", an 42, faces {0, 2}, not a cut file → "Is|42|0,2|baski"; with no title the
// first field is empty. Both the document ID and the XMP instance ID are computed from this one
// seed.
std::string kimlik_tohumu(const std::optional<std::string>& pdfx, std::int64_t an,
                          const std::vector<std::size_t>& yuzler, bool kesim) {
  std::string y;
  for (std::size_t i = 0; i < yuzler.size(); ++i) y += (i ? "," : "") + std::to_string(yuzler[i]);
  return (pdfx ? *pdfx : std::string()) + "|" + std::to_string(an) + "|" + y + "|" + (kesim ? "kesim" : "baski");
}

common::Sonuc<std::string, pdf::Hata> belgeyi_bitir(Bitirme b) {
  notlari_yaz(b);
  auto oc = katmanlar(b);
  if (!oc) return common::Basarisiz{oc.hata()};
  // The catalog is assembled only after katmanlar has run, because copying the groups allocates
  // the objects it refers to.
  std::string katalog = common::ileti("<< /Type /Catalog /Pages {} 0 R", b.agac.no) + *oc + cikti_amaclari(b);

  const std::string tohum = kimlik_tohumu(b.pdfx, b.an, b.yuzler, b.kesim);
  const std::string kimlik = belge_kimligi(tohum);
  std::string bilgi = "<< /Creator (Kolvex)";
  if (b.pdfx) {
    // An empty title falls back to the program's name in both Info and XMP.
    const std::string baslik = b.pdfx->empty() ? std::string("Kolvex") : *b.pdfx;
    // One timestamp serves as both creation and modification date.
    const std::string tarih = pdf::metin_dizesi(pdf_tarihi(b.an));
    bilgi += " /Title " + pdf::metin_dizesi(baslik) + " /Producer (Kolvex) /CreationDate " + tarih + " /ModDate " +
             tarih + " /Trapped /False /GTS_PDFXVersion (PDF/X-4)";
    pdf::Ref xmp = b.belge.ayir();
    b.belge.akis_yaz(xmp, " /Type /Metadata /Subtype /XML", xmp_paketi(baslik, b.an, kimlik, ornek_kimligi(tohum)));
    katalog += common::ileti(" /Metadata {} 0 R", xmp.no);
  }
  // Info and catalog are written last so that every reference they hold already exists.
  pdf::Ref bilgiRef = b.belge.nesne(bilgi + " >>");
  pdf::Ref kok = b.belge.nesne(katalog + " >>");
  // No object streams; the cross-reference section as a compressed stream, a twentieth of a table's
  // size for the thousands of small objects a large job has.
  return std::move(b.belge).bitir({.kok = kok, .bilgi = bilgiRef, .kimlik = kimlik, .bicim = pdf::XrefBicimi::Akis});
}

}  // namespace kolvex::compose
