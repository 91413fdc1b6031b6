/*
 * Saves the open job's layout settings to a JSON file and opens such a file back into the job.
 * Saving runs in two library passes with the save dialog between them. The first pass reads the
 * job's name for the suggested file name. The second takes the settings from the editor's state
 * and writes them with the SHA-256 of the stored PDF. Opening reads and parses the picked file and
 * computes the same digest before the library pass. It then applies the file's patch as one edit
 * through degistir, and the digest tells whether the file was made for this PDF.
 */
#include "app/komutlar_duzen_dosyasi.h"

#include <fstream>
#include <sstream>

#include "app/duzenleyiciler.h"
#include "app/komutlar_depo.h"
#include "app/komutlar_duzen.h"
#include "app/komutlar_isler.h"
#include "app/komutlar_kayit.h"
#include "common/yerine_yaz.h"
#include "imposition/yama.h"
#include "store/kaynak_depo.h"
#include "workspace/duzen_dosyasi.h"

namespace kolvex::app {

using nlohmann::json;

namespace {

// The SHA-256 of the job's stored PDF.
common::Sonuc<std::string> pdf_ozeti(Uygulama& u, const std::string& id) {
  // Resolves the store folder and then the job's source path; a failure at either step is returned
  // as it is.
  auto klasor = depo_klasoru(u);
  if (!klasor) return common::Basarisiz{klasor.hata()};
  auto yol = store::kaynak_yolu(*klasor, id);
  if (!yol) return common::Basarisiz{yol.hata()};
  return workspace::dosya_ozeti(*yol);
}

common::Sonuc<std::string> dosyayi_oku(const std::filesystem::path& yol) {
  std::error_code h;
  // The size is read with an error_code, so a missing file becomes an error and not an exception.
  const auto boy = std::filesystem::file_size(yol, h);
  // A file over kDuzenDosyasiSiniri is refused before reading, so it is never loaded into memory;
  // a size error gets the same message.
  if (h || boy > workspace::kDuzenDosyasiSiniri) return common::Basarisiz{std::string(workspace::kDuzenBozuk)};
  std::ifstream f(yol, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  // A stream that failed to open or read is reported with the same corrupt-file message as an
  // oversize file.
  if (!f) return common::Basarisiz{std::string(workspace::kDuzenBozuk)};
  return s.str();
}

}  // namespace

DuzenDosyasiArg DuzenDosyasiArg::oku(const Argumanlar& a) { return {a.metin("id"), birim_secimli(a)}; }

KomutSonucu duzen_dosyasi_kaydet(Uygulama& u, const DuzenDosyasiArg& a) {
  // The id is checked before the library or any dialog is touched.
  if (!store::gecerli_kimlik(a.id)) return common::Basarisiz{store::kGecersizKimlik};
  std::string ad;
  // This pass only copies the job's name into `ad`; the null reply is a placeholder, so `is`
  // carries only a possible failure.
  auto is = kutuphanede(u, [&](workspace::Kutuphane& k) -> KomutSonucu {
    auto kayit = k.isi_oku(a.id);
    if (!kayit) return common::Basarisiz{kayit.hata()};
    ad = kayit->value("name", std::string());
    return Yanit{nullptr};
  });
  if (!is) return is;
  // The dialog runs outside the library calls, between the two passes.
  auto hedef =
      u.diyaloglar->kaydet(onerilen_ad(workspace::duzen_dosyasi_adi(ad), "duzen.json"), DosyaSuzgeci{"JSON", {"json"}});
  if (!hedef) return common::Basarisiz{"Kayıt yeri kullanılamıyor: " + hedef.hata()};
  // A cancelled dialog gives an empty optional and is answered with the empty text, not a failure.
  if (!*hedef) return Yanit{json("")};
  return kutuphanede(u, [&](workspace::Kutuphane& k) -> KomutSonucu {
    // The settings written come from the editor's state ("ayarlar"), not from the request.
    auto durum = u.duzenleyiciler->ac(k, a.id);
    if (!durum) return common::Basarisiz{durum.hata()};
    auto ozet = pdf_ozeti(u, a.id);
    if (!ozet) return common::Basarisiz{ozet.hata()};
    const std::string metin = workspace::layoutFileText((*durum)["ayarlar"], *ozet);
    // The text is written through yerine_yaz; any failure there collapses to kDuzenKaydedilemedi
    // and drops the underlying error text.
    auto s = common::yerine_yaz(**hedef, [&](common::Dosya& d) { return d.yaz(metin); });
    if (!s) return common::Basarisiz{std::string(workspace::kDuzenKaydedilemedi)};
    return Yanit{json(workspace::kDuzenKaydedildi)};
  });
}

KomutSonucu duzen_dosyasi_ac(Uygulama& u, const DuzenDosyasiArg& a) {
  if (!store::gecerli_kimlik(a.id)) return common::Basarisiz{store::kGecersizKimlik};
  // Several files may be picked, but only the first is read.
  auto secilen = u.diyaloglar->dosyalari_ac("Düzen dosyası aç", DosyaSuzgeci{"JSON", {"json"}});
  if (!secilen) return common::Basarisiz{"Dosya seçilemiyor: " + secilen.hata()};
  // Nothing picked gives a null reply, not a failure.
  if (secilen->empty()) return Yanit{nullptr};
  // Reading, parsing and hashing all happen before the library pass, so a bad file fails without
  // touching the editor.
  auto metin = dosyayi_oku(secilen->front());
  if (!metin) return common::Basarisiz{metin.hata()};
  auto dosya = workspace::layoutFileRead(*metin);
  if (!dosya) return common::Basarisiz{dosya.hata()};
  auto ozet = pdf_ozeti(u, a.id);
  if (!ozet) return common::Basarisiz{ozet.hata()};
  return kutuphanede(u, [&](workspace::Kutuphane& k) -> KomutSonucu {
    bool ayni = false;
    std::string reddedildi;
    // degistir calls the lambda with the current settings, so the patch is built against them;
    // `ayni` and `reddedildi` carry results out of it.
    auto durum = u.duzenleyiciler->degistir(
        k, a.id,
        [&](const json& ayarlar, const IslemOrtami& o) {
          auto p = workspace::layoutFilePatch(*dosya, ayarlar, *ozet);
          ayni = p.ayniPdf;
          auto r = imposition::applySettingsPatch(ayarlar, p.yama, o.birim);
          // A result that changed nothing but has notices counts as refused; its first notice is
          // kept, and notices of a result that changed something are ignored.
          if (!r.degisti && !r.bildirimler.empty()) reddedildi = r.bildirimler.front();
          return r;
        },
        a.birim);
    if (!durum) return common::Basarisiz{durum.hata()};
    // Checked after the degistir failure, so that failure takes precedence over a refused patch.
    if (!reddedildi.empty()) return common::Basarisiz{reddedildi};
    // The notice is the same-PDF or other-PDF text, chosen by the patch's ayniPdf.
    return Yanit{
        json{{"bildirim", ayni ? workspace::kDuzenAyniPdf : workspace::kDuzenBaskaPdf}, {"durum", std::move(*durum)}}};
  });
}

}  // namespace kolvex::app
