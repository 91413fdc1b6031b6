/*
 * Runs the job workflow's commands. Most make one Kutuphane or workspace call inside kutuphanede
 * and shape its result with small helpers. Files to add come from three sources: disk paths
 * (picked or dropped), uploaded files and existing jobs. Disk paths are handed to the page only as
 * tokens in the locked secilenDosyalar map. dosya_sec and dosya_turleri issue these tokens, and
 * is_ekle exchanges them back for paths. Deleting jobs closes their editors. Saving original PDFs
 * runs outside kutuphanede, with one blocking read per job.
 */
#include "app/komutlar_isler.h"

#include <algorithm>
#include <cctype>

#include "app/duzenleyiciler.h"
#include "app/komutlar_depo.h"
#include "app/uygulama.h"
#include "imposition/ayarlar.h"
#include "store/kaynak_depo.h"
#include "workspace/ekleme.h"
#include "workspace/is_akisi.h"
#include "workspace/is_no.h"
#include "workspace/kayit.h"
#include "workspace/kutuphane.h"

namespace kolvex::app {

namespace fs = std::filesystem;
using nlohmann::json;
using workspace::Kutuphane;

namespace {

// Trims whitespace from both ends, casting to unsigned char for isspace: " a b\n" gives "a b".
std::string kirp(std::string s) {
  auto bosluk = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!s.empty() && bosluk(static_cast<unsigned char>(s.back()))) s.pop_back();
  std::size_t bas = 0;
  while (bas < s.size() && bosluk(static_cast<unsigned char>(s[bas]))) ++bas;
  return s.substr(bas);
}

// A void result becomes a null reply or its error.
KomutSonucu bos_yanit(common::Sonuc<void> s) {
  if (!s) return common::Basarisiz{s.hata()};
  return Yanit{nullptr};
}

// The request's time is used as given, otherwise the current time in ms.
std::int64_t zaman_ya_da_simdi(const std::optional<std::uint64_t>& z) {
  return z ? static_cast<std::int64_t>(*z) : workspace::simdi_ms();
}

// A missing version gives an empty Temel.
workspace::Temel temel(const std::optional<std::uint64_t>& s) {
  if (!s) return std::nullopt;
  return static_cast<std::int64_t>(*s);
}

KomutSonucu yazim_yaniti(common::Sonuc<workspace::Yazim> y) {
  if (!y) return common::Basarisiz{y.hata()};
  // A write conflict is answered as data under "cakisma" (message, version, the conflicting job),
  // not as a failure; otherwise only the new version is sent.
  if (y->cakisan) return Yanit{json{{"cakisma", {{"ileti", y->ileti}, {"surum", y->surum}, {"is", *y->cakisan}}}}};
  return Yanit{json{{"surum", y->surum}}};
}

KomutSonucu json_ya_da_null(common::Sonuc<std::optional<json>> d) {
  if (!d) return common::Basarisiz{d.hata()};
  // A missing value gives null.
  return Yanit{*d ? **d : json(nullptr)};
}

KomutSonucu is_yaniti(common::Sonuc<json> is) {
  if (!is) return common::Basarisiz{is.hata()};
  return Yanit{json{{"is", std::move(*is)}}};
}

}  // namespace

std::vector<EklenecekArg> eklenecekler_oku(const json& dosyalar) {
  // A non-array list, or any entry that is not an object, rejects the whole request.
  if (!dosyalar.is_array()) throw ArgumanHatasi("field `dosyalar`: expected an array");
  std::vector<EklenecekArg> s;
  for (const json& d : dosyalar) {
    if (!d.is_object()) throw ArgumanHatasi("field `dosyalar`: expected objects");
    Argumanlar o(d);
    // The kind is chosen by key: "secim" first, then "yuklenen", and otherwise the entry is an
    // existing job named by "is"; an entry with both of the first two keys counts as a pick.
    if (d.contains("secim")) {
      s.push_back({EklenecekArg::Tur::Secim, o.metin("secim"), {}, {}});
    } else if (d.contains("yuklenen")) {
      s.push_back(
          {EklenecekArg::Tur::Yuklenen, o.metin("yuklenen"), o.metin("ad"), o.metin_secimli("tur").value_or("")});
    } else {
      s.push_back({EklenecekArg::Tur::Is, o.metin("is"), o.metin_secimli("ad").value_or(""), {}});
    }
  }
  return s;
}

common::Sonuc<std::filesystem::path> secilen_yol(Uygulama& u, const std::string& secim) {
  auto secilen = u.secilenDosyalar.kilitle();
  // A failed lock returns its error.
  if (!secilen) return common::Basarisiz{secilen.hata()};
  auto it = (*secilen)->find(secim);
  // An unknown token gives kSecimYok; tokens last only until dosya_sec clears the map.
  if (it == (*secilen)->end()) return common::Basarisiz{std::string(kSecimYok)};
  return it->second;
}

IsEkleArg IsEkleArg::oku(const Argumanlar& a) {
  // The add mode stays Sorulmadi when the request has no "kip".
  IsEkleArg s{{}, workspace::EklemeKipi::Sorulmadi, a.metin_secimli("ad").value_or(""), a.metin_secimli("islem")};
  if (auto kip = a.metin_secimli("kip")) {
    // Only "separate" and "merge" are accepted.
    if (*kip == "separate") {
      s.kip = workspace::EklemeKipi::Ayri;
    } else if (*kip == "merge") {
      s.kip = workspace::EklemeKipi::Birlestir;
    } else {
      throw ArgumanHatasi("field `kip`: expected \"separate\" or \"merge\"");
    }
  }
  s.dosyalar = eklenecekler_oku(a.deger("dosyalar"));
  return s;
}

KomutSonucu isleri_listele(Uygulama& u) {
  return kutuphanede(u, [](Kutuphane& k) -> KomutSonucu {
    auto liste = k.listJobs();
    if (!liste) return common::Basarisiz{liste.hata()};
    return Yanit{json{{"isler", *liste}}};
  });
}

KomutSonucu is_kaydet(Uygulama& u, const IsArg& a) {
  return kutuphanede(
      u, [&](Kutuphane& k) { return yazim_yaniti(k.saveJob(*a.is, zaman_ya_da_simdi(a.zaman), temel(a.surum))); });
}

KomutSonucu is_kaydini_kaydet(Uygulama& u, const IsArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) {
    return yazim_yaniti(k.saveJobRecordOnly(*a.is, zaman_ya_da_simdi(a.zaman), temel(a.surum)));
  });
}

KomutSonucu yeni_is_kaydet(Uygulama& u, const IsArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) { return is_yaniti(k.saveNewJob(*a.is, zaman_ya_da_simdi(a.zaman))); });
}

KomutSonucu is_pdfini_yukle(Uygulama& u, const IsArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    auto is = k.loadJobPdf(*a.is, a.taze);
    if (!is) return common::Basarisiz{is.hata()};
    // The job is open from here on: its settings carry the page geometries.
    (*is)["config"] = imposition::kayitli_ayarlari_ac((*is)["source"], is->value("config", json::object()));
    return is_yaniti(std::move(*is));
  });
}

KomutSonucu is_kaydini_oku(Uygulama& u, const IsArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) { return is_yaniti(k.readJobRecord(*a.is, a.taze)); });
}

KomutSonucu pdf_nerede(Uygulama& u, const IdArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    auto yer = k.whereIsPdf(a.id);
    if (!yer) return common::Basarisiz{yer.hata()};
    // No known PDF location gives null.
    return Yanit{*yer ? json(**yer) : json(nullptr)};
  });
}

KomutSonucu is_kopyala(Uygulama& u, const IsKopyalaArg& a) {
  return kutuphanede(u,
                     [&](Kutuphane& k) { return is_yaniti(k.copyJob(a.kaynak, *a.is, zaman_ya_da_simdi(a.zaman))); });
}

KomutSonucu is_kaldir(Uygulama& u, const IdArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) { return bos_yanit(k.removeJob(a.id)); });
}

KomutSonucu is_gorselleri(Uygulama& u, const IdArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    // Baytlar::Hayir is passed; the listing sends key, name, kind and size for each image.
    auto g = k.jobImages(a.id, workspace::Baytlar::Hayir);
    if (!g) return common::Basarisiz{g.hata()};
    json liste = json::array();
    for (const auto& r : *g) liste.push_back({{"key", r.key}, {"name", r.name}, {"kind", r.kind}, {"boyut", r.boyut}});
    return Yanit{liste};
  });
}

KomutSonucu is_gorseli_oku(Uygulama& u, const GorselArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    auto b = k.jobImage(a.id, a.key);
    if (!b) return common::Basarisiz{b.hata()};
    // A missing image is reported apart from a read failure.
    if (!*b) return common::Basarisiz{"Görsel bulunamadı."};
    return Yanit{Ham{std::move(**b)}};
  });
}

KomutSonucu is_gorseli_yaz(Uygulama& u, const HamIstek& istek) {
  std::string id(istek.metin("x-is").value_or(""));
  std::string key = istek.yuzdeli("x-gorsel");
  // The id and key are checked before the library is opened.
  if (!store::gecerli_kimlik(id) || key.empty()) return common::Basarisiz{store::kGecersizKimlik};
  // The image's name and type come from headers, and its bytes are the request body.
  workspace::Gorsel g{key, istek.yuzdeli("x-ad"), std::string(istek.metin("x-tur").value_or("")), istek.govde};
  return kutuphanede(u, [&](Kutuphane& k) { return bos_yanit(k.putJobImages(id, {g})); });
}

KomutSonucu is_gorsellerini_sil(Uygulama& u, const IdArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) { return bos_yanit(k.removeJobImages(a.id)); });
}

KomutSonucu deger_oku(Uygulama& u, const AnahtarArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) { return json_ya_da_null(k.deger_oku(a.anahtar)); });
}

// The job-number counter is the program's own: the page reads it but never sets it.
KomutSonucu deger_yaz(Uygulama& u, const DegerArg& a) {
  // The job-number counter key is refused for writing and, below, for deleting; reading it is
  // allowed.
  if (a.anahtar == workspace::kIsNoSayaci) return common::Basarisiz{"Geçersiz kayıt anahtarı."};
  return kutuphanede(u, [&](Kutuphane& k) { return bos_yanit(k.deger_yaz(a.anahtar, *a.deger)); });
}

KomutSonucu deger_sil(Uygulama& u, const AnahtarArg& a) {
  if (a.anahtar == workspace::kIsNoSayaci) return common::Basarisiz{"Geçersiz kayıt anahtarı."};
  return kutuphanede(u, [&](Kutuphane& k) { return bos_yanit(k.deger_sil(a.anahtar)); });
}

KomutSonucu eski_isler(Uygulama& u, const EskiIslerArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    auto hepsi = k.listJobs();
    if (!hepsi) return common::Basarisiz{hepsi.hata()};
    auto eski = workspace::oldJobs(*hepsi, static_cast<int>(a.gun), a.acikSekmeler, zaman_ya_da_simdi(a.simdi));
    json liste = json::array();
    std::uint64_t bayt = 0;
    for (const json& is : eski) {
      liste.push_back({{"id", is["id"]}, {"name", is.value("name", "")}});
      // A size is added only when source.boyut is an unsigned number, and others count 0: 1000 and
      // 2500 give 3500 bytes.
      const json& b = is["source"].contains("boyut") ? is["source"]["boyut"] : json(0);
      if (b.is_number_unsigned()) bayt += b.get<std::uint64_t>();
    }
    return Yanit{json{{"isler", liste}, {"bayt", bayt}, {"boyutYazisi", workspace::saklama_boyutu(bayt)}}};
  });
}

KomutSonucu isleri_yukle(Uygulama& u) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    auto liste = workspace::isleri_yukle(k);
    if (!liste) return common::Basarisiz{liste.hata()};
    json cevap = {{"isler", std::move(*liste)}};
    // The database's opening warning is added only when there is one.
    if (auto uyari = k.vt().acilis_uyarisi()) cevap["uyari"] = *uyari;
    return Yanit{cevap};
  });
}

namespace {

// What a file is, as the page shows it: {ad, tur: "pdf" | "resim" | "desteksiz", ileti?}.
json dosya_turu_json(const std::string& ad, std::string_view mime) {
  auto tur = workspace::dosya_turu(ad, mime);
  json d = {{"ad", ad}};
  // Any kind other than PDF or image is "desteksiz".
  d["tur"] = tur.tur == workspace::DosyaTuru::Tur::Pdf     ? "pdf"
             : tur.tur == workspace::DosyaTuru::Tur::Resim ? "resim"
                                                           : "desteksiz";
  if (!tur.ileti.empty()) d["ileti"] = tur.ileti;
  return d;
}

// A file on disk the page may add by the token given here: {ad, tur, secim, boyut}.
json secim_json(std::map<std::string, fs::path>& secilen, const fs::path& yol) {
  // Each call makes a new token and maps it to the path.
  std::string secim = workspace::yeni_kimlik();
  secilen.emplace(secim, yol);
  json d = dosya_turu_json(yol.filename().string(), "");
  d["secim"] = secim;
  std::error_code hata;
  auto boyut = fs::file_size(yol, hata);
  // The size is 0 when it cannot be read.
  d["boyut"] = hata ? 0 : boyut;
  return d;
}

}  // namespace

// A dropped file the desktop shell saw by its path (same name, same size) is answered like a
// picked one, with a token, so it is read from disk; the others are uploaded by the page.
KomutSonucu dosya_turleri(Uygulama& u, const DosyaTurleriArg& a) {
  // Both maps stay locked for the whole loop, dropped files first.
  auto birakilan = u.birakilanDosyalar.kilitle();
  if (!birakilan) return common::Basarisiz{birakilan.hata()};
  auto secilen = u.secilenDosyalar.kilitle();
  if (!secilen) return common::Basarisiz{secilen.hata()};
  json cevap = json::array();
  for (const auto& d : a.dosyalar) {
    auto yol = std::find_if((*birakilan)->begin(), (*birakilan)->end(), [&](const fs::path& y) {
      std::error_code hata;
      // A match needs a given size, the same file name and the same size read without error;
      // entries sent without a size never match and are uploaded instead.
      return d.boyut && y.filename() == d.ad && fs::file_size(y, hata) == *d.boyut && !hata;
    });
    // The first matching dropped path is used.
    cevap.push_back(yol == (*birakilan)->end() ? dosya_turu_json(d.ad, d.mime) : secim_json(**secilen, *yol));
  }
  return Yanit{cevap};
}

KomutSonucu dosya_sec(Uygulama& u) {
  auto yollar = u.diyaloglar->dosyalari_ac(
      "İş ekle", DosyaSuzgeci{"PDF ve resimler", {"pdf", "png", "jpg", "jpeg", "tif", "tiff"}});
  if (!yollar) return common::Basarisiz{"Dosya seçilemiyor: " + yollar.hata()};
  auto secilen = u.secilenDosyalar.kilitle();
  if (!secilen) return common::Basarisiz{secilen.hata()};
  (*secilen)->clear();
  json dosyalar = json::array();
  for (const fs::path& yol : *yollar) dosyalar.push_back(secim_json(**secilen, yol));
  return Yanit{json{{"dosyalar", dosyalar}}};
}

KomutSonucu is_ekle(Uygulama& u, const IsEkleArg& a) {
  std::vector<workspace::EklenecekDosya> dosyalar;
  for (const EklenecekArg& d : a.dosyalar) {
    using T = workspace::EklenecekDosya::Tur;
    switch (d.tur) {
      case EklenecekArg::Tur::Secim: {
        // Tokens are resolved before the library pass, so one unknown token fails the whole
        // request before anything is added.
        auto yol = secilen_yol(u, d.deger);
        if (!yol) return common::Basarisiz{yol.hata()};
        dosyalar.push_back({T::Yol, yol->filename().string(), *yol, {}, {}});
        break;
      }
      case EklenecekArg::Tur::Yuklenen: dosyalar.push_back({T::Depoda, d.ad, {}, d.deger, d.mime}); break;
      case EklenecekArg::Tur::Is: dosyalar.push_back({T::Is, d.ad, {}, d.deger, {}}); break;
    }
  }
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    // Each progress step is published as an "is_ekleme" event; "islem" is echoed when the request
    // gave it.
    auto dinleyici = [&](const workspace::EklemeIlerlemesi& i) {
      json olay = {{"ad", i.ad},
                   {"sira", i.sira},
                   {"adet", i.adet},
                   {"bitenBayt", i.bitenBayt},
                   {"toplamBayt", i.toplamBayt},
                   {"asama", i.asama},
                   {"metin", i.metin}};
      if (a.islem) olay["islem"] = *a.islem;
      u.olaylar.yayinla("is_ekleme", std::move(olay));
    };
    auto sonuc = workspace::addFiles(k, dosyalar, a.kip, dinleyici, a.ad);
    // addFiles' result is passed through as data, with its messages and its question.
    return Yanit{json{{"isler", sonuc.isler}, {"iletiler", sonuc.iletiler}, {"soru", sonuc.soru}}};
  });
}

KomutSonucu etiket_isi_olustur(Uygulama& u) {
  return kutuphanede(u, [](Kutuphane& k) { return is_yaniti(workspace::createLabelJob(k)); });
}

KomutSonucu isleri_cogalt(Uygulama& u, const IdlerArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    auto c = workspace::duplicateJobs(k, a.idler);
    json kopyalar = json::array();
    for (auto& [onceki, is] : c.kopyalar) kopyalar.push_back({{"onceki", onceki}, {"is", std::move(is)}});
    return Yanit{json{{"kopyalar", kopyalar}, {"iletiler", c.iletiler}, {"bildirim", c.bildirim}}};
  });
}

KomutSonucu isleri_sil(Uygulama& u, const IdlerArg& a) {
  return kutuphanede(u, [&](Kutuphane& k) -> KomutSonucu {
    auto s = workspace::deleteJobs(k, a.idler);
    // Each deleted job's editor is closed with unut true.
    for (const std::string& id : s.silinen) u.duzenleyiciler->kapat(id, true);  // their histories went with them
    json cevap = {{"silinen", s.silinen}, {"bildirim", s.bildirim}};
    // A partial run reports the deleted ids together with the error.
    if (s.hata) cevap["hata"] = *s.hata;
    return Yanit{cevap};
  });
}

KomutSonucu orijinal_pdfleri_kaydet(Uygulama& u, const IdlerArg& a) {
  // The library is taken directly; each job is read through engelleyerek with kCokCalisti.
  auto k = u.kutuphane();
  if (!k) return common::Basarisiz{k.hata()};
  std::size_t kaydedilen = 0;
  for (const std::string& id : a.idler) {
    auto is = u.engelleyerek([&] { return (*k)->isi_oku(id); }, std::string(kCokCalisti));
    // If the job cannot be read, its id stands in for the name and the read error becomes the
    // save's failure.
    std::string ad = is ? is->value("name", "") : id;
    auto kaydedildi = is ? pdfi_disa_kaydet(u, (*k)->depo(), id, workspace::pdf_adi(ad))
                         : common::Sonuc<bool>(common::Basarisiz{is.hata()});
    // The first failure ends the run, with the job name as prefix and the text trimmed; saves
    // already made stay on disk.
    if (!kaydedildi) return common::Basarisiz{kirp(ad + ": orijinal PDF kaydedilemedi. " + kaydedildi.hata())};
    // A cancelled save stops the loop, and the reply counts only the saves before it.
    if (!*kaydedildi) break;  // the first cancelled save ends the run
    ++kaydedilen;
  }
  json cevap = {{"kaydedilen", kaydedilen}};
  // One save gives the singular notice, 3 give "3 orijinal PDF kaydedildi.", and 0 give no notice.
  if (kaydedilen == 1) cevap["bildirim"] = "Orijinal PDF kaydedildi.";
  if (kaydedilen > 1) cevap["bildirim"] = std::to_string(kaydedilen) + " orijinal PDF kaydedildi.";
  return Yanit{cevap};
}

}  // namespace kolvex::app
