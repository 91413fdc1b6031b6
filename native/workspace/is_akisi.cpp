/*
 * Implements the job workflow on top of Kutuphane: loading and numbering the stored jobs, creating
 * an empty label job backed by a generated PDF without pages, copying jobs under fresh names, and
 * deleting jobs. Duplication and deletion go through every given id and gather per-job failures
 * into Turkish texts instead of stopping at the first. createLabelJob stores its PDF first and
 * deletes it again when a later step fails.
 */
#include "workspace/is_akisi.h"

#include <cctype>
#include <set>

#include "common/turkce.h"
#include "imposition/ayarlar.h"
#include "imposition/kaynak_geometrisi.h"
#include "pdf/kaynak.h"
#include "store/kaynak_depo.h"
#include "workspace/ekleme.h"
#include "workspace/kayit.h"
#include "workspace/pdf_okuma.h"

namespace kolvex::workspace {

using nlohmann::json;

common::Sonuc<std::vector<json>> isleri_yukle(Kutuphane& k) {
  auto isler = k.listJobs();
  if (!isler) return common::Basarisiz{kYuklenemedi};
  // Each job's config is replaced by the settings acik_ayarlar derives from the whole job.
  for (json& is : *isler) is["config"] = acik_ayarlar(is);
  (void)k.numarala(*isler);  // a failed write numbers them again at the next start
  return isler;
}

std::string pdf_adi(const std::string& ad) {
  // Only the last four characters are compared, in lower case: "Rapor.PDF" stays as it is, "Rapor"
  // becomes "Rapor.pdf", and names shorter than four characters always get the suffix.
  std::string son = ad.size() >= 4 ? ad.substr(ad.size() - 4) : std::string();
  for (char& c : son) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return son == ".pdf" ? ad : ad + ".pdf";
}

std::string bos_pdf() {
  const char* nesneler[] = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [] /Count 0 >>",
      "<< /Producer (Kolvex) /Creator (Kolvex) >>",
  };
  std::string pdf = "%PDF-1.7\n";
  // The table starts with the free entry 0. Each later entry records the current length of `pdf`
  // before its object is appended, so it is that object's byte offset.
  std::string tablo = "xref\n0 4\n0000000000 65535 f \n";
  for (int i = 0; i < 3; ++i) {
    char satir[24];
    // Each entry is exactly 20 bytes (10-digit offset, space, 5-digit generation, space, 'n',
    // space, newline); the 24-byte buffer holds that and the terminator.
    std::snprintf(satir, sizeof satir, "%010zu 00000 n \n", pdf.size());
    tablo += satir;
    pdf += std::to_string(i + 1) + " 0 obj\n" + nesneler[i] + "\nendobj\n";
  }
  // startxref must hold the offset where the table begins, which is right after the last object.
  std::size_t xref = pdf.size();
  return pdf + tablo + "trailer\n<< /Size 4 /Root 1 0 R /Info 3 0 R >>\nstartxref\n" + std::to_string(xref) +
         "\n%%EOF\n";
}

common::Sonuc<json> createLabelJob(Kutuphane& k) {
  constexpr const char* kOlmadi = "Yeni etiket işi kaydedilemedi: ";
  std::string id = yeni_kimlik();
  std::string pdf = bos_pdf();
  // The PDF bytes are stored under the new id as a single piece at offset 0 and then finished,
  // before any job record exists.
  auto yazildi = store::parca_yaz(k.depo(), id, 0, pdf, pdf.size(), std::nullopt);
  if (!yazildi) return common::Basarisiz{kOlmadi + yazildi.hata()};
  if (auto b = store::bitir(k.depo(), id, pdf.size()); !b) return common::Basarisiz{kOlmadi + b.hata()};
  // Everything after the PDF is stored runs in this lambda, so every failure reaches the single
  // cleanup below.
  auto sonuc = [&]() -> common::Sonuc<json> {
    // The source record is read from the same in-memory bytes that were stored.
    auto okuyucu = pdf::Kaynak::bellekten(pdf);
    auto kaynak =
        okuyucu ? imposition::kaynak_kaydi(*okuyucu, "Yeni etiket işi.pdf") : common::Basarisiz{okuyucu.hata()};
    if (!kaynak) return common::Basarisiz{kOlmadi + adli_pdf_iletisi(kaynak.hata(), "")};
    auto tercihler = k.deger_oku("kolvex-preferences");
    // Missing or null preferences fall back to an empty object.
    json ayarlar = imposition::etiket_isi_ayarlari(tercihler && *tercihler ? **tercihler : json::object());
    // One timestamp serves as both the creation time and the time given to the save.
    std::int64_t simdi = simdi_ms();
    json is = {{"id", id}, {"name", "Yeni etiket işi"}, {"created", simdi}, {"source", *kaynak}, {"config", ayarlar}};
    auto kayitli = k.saveNewJob(is, simdi);
    if (!kayitli) return common::Basarisiz{kOlmadi + kayitli.hata()};
    return kayitli;
  }();
  // When the job could not be saved, the stored PDF is deleted so that no orphan remains; the
  // result of that deletion is ignored.
  if (!sonuc) (void)store::sil(k.depo(), id);
  return sonuc;
}

namespace {

bool bosluk(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// "(kopya)" or "(kopya N)" at the end of `s`, with the blanks before it: its start, or npos.
std::size_t kopya_eki(const std::string& s) {
  if (s.empty() || s.back() != ')') return std::string::npos;
  std::size_t ac = s.rfind("(kopya");
  if (ac == std::string::npos) return std::string::npos;
  // `ic` is the text between "(kopya" and the final ")": " 12" for "A (kopya 12)", empty for "A
  // (kopya)". 6 is the length of "(kopya", and 7 also covers the ")".
  std::string_view ic(s.data() + ac + 6, s.size() - ac - 7);
  if (!ic.empty()) {
    // Only a space followed by one or more digits is accepted, so "(kopya )" and "(kopya x)" stay
    // part of the name.
    if (ic.front() != ' ' || ic.size() < 2) return std::string::npos;
    for (char c : ic.substr(1))
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::string::npos;
  }
  while (ac > 0 && bosluk(s[ac - 1])) --ac;
  return ac;
}

}  // namespace

std::string kopya_adi(const std::string& ad, const std::vector<std::string>& adlar) {
  std::string taban = ad, uzanti;
  if (taban.size() >= 4) {
    std::string son = taban.substr(taban.size() - 4);
    for (char& c : son) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (son == ".pdf") {
      // The extension is kept as it was written, so ".PDF" stays upper case in the copy's name.
      uzanti = taban.substr(taban.size() - 4);
      taban.resize(taban.size() - 4);
    }
  }
  if (std::size_t ek = kopya_eki(taban); ek != std::string::npos) taban.resize(ek);
  std::set<std::string> alinmis;
  // Taken names are compared in Turkish lower case, so a difference only in case still counts as a
  // clash.
  for (const auto& a : adlar) alinmis.insert(common::tr_kucuk(a));
  // The loop ends because only finitely many names are taken. For example, "Etiket.pdf" with
  // "Etiket (kopya).pdf" taken gives "Etiket (kopya 2).pdf", and so does "Etiket (kopya).pdf"
  // itself.
  for (int n = 1;; ++n) {
    std::string aday = taban + (n == 1 ? " (kopya)" : " (kopya " + std::to_string(n) + ")") + uzanti;
    if (!alinmis.count(common::tr_kucuk(aday))) return aday;
  }
}

Cogaltma duplicateJobs(Kutuphane& k, const std::vector<std::string>& idler) {
  Cogaltma sonuc;
  std::vector<std::string> adlar;
  // If listing fails, names are checked only against the copies made in this call.
  if (auto hepsi = k.listJobs())
    for (const json& is : *hepsi) adlar.push_back(is.value("name", ""));
  for (const std::string& id : idler) {
    auto eski = k.isi_oku(id);
    if (!eski) {
      sonuc.iletiler.push_back("İş çoğaltılamadı: " + eski.hata());
      continue;
    }
    std::string ad = eski->value("name", "");
    json yeni = *eski;
    // The copy does not carry over the original's version, number or delivered mark.
    yeni.erase("surum");
    yeni.erase("no");
    yeni.erase("teslimEdildi");
    yeni["id"] = yeni_kimlik();
    yeni["name"] = kopya_adi(ad, adlar);
    yeni["created"] = simdi_ms();
    // The copy is saved with a change time one past the original's last change.
    auto kopya = k.copyJob(id, yeni, son_degisiklik(*eski) + 1);
    if (!kopya) {
      sonuc.iletiler.push_back(ad + " çoğaltılamadı: " + kopya.hata());
      continue;
    }
    // When the images cannot be copied, the new job is removed so that no half copy remains.
    if (!k.gorselleri_kopyala(id, yeni["id"].get<std::string>())) {
      (void)k.removeJob(yeni["id"].get<std::string>());
      sonuc.iletiler.push_back(ad + " çoğaltılamadı: görselleri kopyalanamadı.");
      continue;
    }
    // The new name is added so that later copies in the same call pick a different one.
    adlar.push_back(yeni["name"]);
    isi_normallestir(*kopya);
    sonuc.kopyalar.emplace_back(id, std::move(*kopya));
  }
  std::size_t n = sonuc.kopyalar.size();
  // The notice stays empty when no copy was made.
  if (n == 1) sonuc.bildirim = "İş çoğaltıldı; kopya yeni iş no aldı ve seçili.";
  if (n > 1) sonuc.bildirim = std::to_string(n) + " iş çoğaltıldı; kopyalar seçili.";
  return sonuc;
}

Silme deleteJobs(Kutuphane& k, const std::vector<std::string>& idler) {
  Silme sonuc;
  for (const std::string& id : idler) {
    if (!k.removeJob(id)) {
      // There is one error text, set by any failure; the remaining ids are still deleted.
      sonuc.hata =
          "İş silinemedi. Programı kapatıp yeniden açtıktan sonra tekrar dene; iş açık bir sekmedeyse önce "
          "sekmeyi kapat.";
      continue;
    }
    (void)k.removeJobImages(id);
    sonuc.silinen.push_back(id);
  }
  std::size_t n = sonuc.silinen.size();
  if (n == 1) sonuc.bildirim = "İş silindi.";
  if (n > 1) sonuc.bildirim = std::to_string(n) + " iş silindi.";
  return sonuc;
}

}  // namespace kolvex::workspace
