// The filler. The output has the composed file's object numbers, generations and order, every
// object written directly (its object streams expanded), one classic table and the composed
// file's trailer without /Encrypt: the same structure as a skeleton. The filler decodes nothing;
// the data of a placeholder is copied from its source with one seek and a buffered copy, and
// streams the image pass changed are written with its data and dictionary changes.
#include <utility>
#include <vector>

#include "common/dosya.h"
#include "pdf/doldur.h"
#include "pdf/resim_gecisi.h"
#include "pdf/sinirlar.h"
#include "pdf/yazim.h"

namespace kolvex::pdf {

namespace {

DolumHatasi aktarim_hatasi(AktarimHatasi h) {
  if (auto* e = std::get_if<std::error_code>(&h)) return CiktiHatasi{*e};
  Hata& okuma = std::get<Hata>(h);
  // A copy that stops short means the data is not where the dictionary said: a mismatch.
  if (okuma.bozuk_mu()) return Uyusmazlik{std::move(okuma.ileti)};
  return std::move(okuma);
}

common::Sonuc<void, DolumHatasi> cikti(const common::Sonuc<void, std::error_code>& y) {
  if (!y) return common::Basarisiz{CiktiHatasi{y.hata()}};
  return {};
}

class Dolduran {
 public:
  Dolduran(Kaynak& bilesik, std::span<Kaynak> kaynaklar, Yazici& hedef)
      : bilesik_(bilesik), kaynaklar_(kaynaklar), s_(hedef) {}
  ~Dolduran() {
    std::error_code yok;
    for (const auto& [no, is] : islenmis_)
      if (const auto* yol = std::get_if<std::filesystem::path>(&is.veri)) std::filesystem::remove(*yol, yok);
  }

  common::Sonuc<DoldurRaporu, DolumHatasi> doldur(const GecisAyari& gecis) {
    if (gecis.acik) {
      auto g = isle_on_gecis(bilesik_, kaynaklar_, gecis, rapor_);
      if (!g) return common::Basarisiz{std::move(g).hata()};
      islenmis_ = std::move(*g);
    }
    if (auto y = cikti(baslik_yaz(s_, bilesik_.surum())); !y) return common::Basarisiz{y.hata()};
    for (const auto& [no, giris] : bilesik_.tablo()) {
      auto n = bilesik_.nesne(no);
      if (!n) return common::Basarisiz{n.hata()};
      if (yapi_akisi_mi(*n)) continue;
      if (auto y = nesne_yaz(no, *n); !y) return common::Basarisiz{y.hata()};
    }
    if (auto y = cikti(xref_yaz(s_, girdiler_, bilesik_.trailer())); !y) return common::Basarisiz{y.hata()};
    if (auto y = cikti(s_.bosalt()); !y) return common::Basarisiz{y.hata()};
    rapor_.toplamBayt = s_.toplam();
    return std::move(rapor_);
  }

 private:
  common::Sonuc<void, DolumHatasi> nesne_yaz(std::uint32_t no, const Nesne& n) {
    girdiler_.push_back(XrefGirdisi{no, n.kusak, s_.toplam()});
    if (auto y = cikti(s_.yaz("{} {} obj\n", no, n.kusak)); !y) return y;
    if (!n.akis) {
      if (auto y = cikti(s_.write_all(n.ham)); !y) return y;
    } else if (auto y = akis_yaz(no, n); !y) {
      return y;
    }
    ++rapor_.nesne;
    return cikti(s_.write_all("\nendobj\n"));
  }

  // A placeholder gets its source's data and length; any other stream keeps its own data.
  common::Sonuc<void, DolumHatasi> akis_yaz(std::uint32_t no, const Nesne& n) {
    static const Sozluk bos;
    const Sozluk& sozluk = n.sozluk() ? *n.sozluk() : bos;
    if (auto it = islenmis_.find(no); it != islenmis_.end()) {
      auto y = islenmis_yaz(no, n, sozluk, it->second);
      islenmis_.erase(it);
      return y;
    }
    Kaynak* veriKaynagi = &bilesik_;
    AkisYeri yer = *n.akis;
    if (auto i = isaret(sozluk)) {
      auto kaynakta = kaynak_akisi(bilesik_, kaynaklar_, no, sozluk, yer, i->kaynak, i->nesne);
      if (!kaynakta) return common::Basarisiz{kaynakta.hata()};
      veriKaynagi = &kaynaklar_[static_cast<std::size_t>(i->kaynak)];
      yer = *kaynakta;
      ++rapor_.doldurulan;
      rapor_.kaynaktanBayt += yer.uzunluk;
    }
    if (auto y = cikti(sozluk_degistir(s_, n.ham, sozluk, yer.uzunluk)); !y) return y;
    if (auto y = cikti(s_.write_all("\nstream\n")); !y) return y;
    if (auto y = veri_aktar(*veriKaynagi, yer, s_); !y) return common::Basarisiz{aktarim_hatasi(std::move(y).hata())};
    return cikti(s_.write_all("\nendstream"));
  }

  // The image pass's data in place of the stream's own; a placeholder is still checked against
  // its source first.
  common::Sonuc<void, DolumHatasi> islenmis_yaz(std::uint32_t no, const Nesne& n, const Sozluk& sozluk,
                                                const Islenmis& is) {
    if (auto i = isaret(sozluk)) {
      auto kaynakta = kaynak_akisi(bilesik_, kaynaklar_, no, sozluk, *n.akis, i->kaynak, i->nesne);
      if (!kaynakta) return common::Basarisiz{kaynakta.hata()};
      ++rapor_.doldurulan;
    }
    std::vector<std::string_view> atilan(is.atilan.begin(), is.atilan.end());
    for (const MetinOge& e : is.eklenen) atilan.push_back(e.anahtar);
    if (auto y = cikti(sozluk_degistir(s_, n.ham, sozluk, is.uzunluk, atilan, is.eklenen)); !y) return y;
    if (auto y = cikti(s_.write_all("\nstream\n")); !y) return y;
    if (const auto* veri = std::get_if<std::string>(&is.veri)) {
      if (auto y = cikti(s_.write_all(*veri)); !y) return y;
    } else if (auto y = dosyadan_yaz(std::get<std::filesystem::path>(is.veri)); !y) {
      return y;
    }
    return cikti(s_.write_all("\nendstream"));
  }

  common::Sonuc<void, DolumHatasi> dosyadan_yaz(const std::filesystem::path& yol) {
    auto d = common::Dosya::ac(yol, common::Dosya::Kip::Oku);
    if (!d) return common::Basarisiz{DolumHatasi(CiktiHatasi{d.hata()})};
    std::string parca(sinir::kAkisParcasi, '\0');
    for (std::uint64_t konum = 0;;) {
      auto n = d->oku(konum, parca.data(), parca.size());
      if (!n) return common::Basarisiz{DolumHatasi(CiktiHatasi{n.hata()})};
      if (*n == 0) break;
      if (auto y = cikti(s_.write_all(std::string_view(parca.data(), *n))); !y) return y;
      konum += *n;
    }
    std::error_code yok;
    std::filesystem::remove(yol, yok);
    return {};
  }

  Kaynak& bilesik_;
  std::span<Kaynak> kaynaklar_;
  Sayan s_;
  std::map<std::uint32_t, Islenmis> islenmis_;
  DoldurRaporu rapor_;
  std::vector<XrefGirdisi> girdiler_;
};

}  // namespace

common::Sonuc<DoldurRaporu, DolumHatasi> doldur_ayarla(Kaynak& bilesik, std::span<Kaynak> kaynaklar, Yazici& cikti,
                                                       const GecisAyari& gecis) {
  return Dolduran(bilesik, kaynaklar, cikti).doldur(gecis);
}

}  // namespace kolvex::pdf
