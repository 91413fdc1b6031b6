// Opening a document and reading single objects. Invariants kept here: after `ac` the table is
// sorted and holds no free entries; every object read is parsed from its own copied text; a
// resolution that needs another object (an indirect /Length, the object stream that holds it)
// goes through `nesne`, which refuses to re-enter an object already being resolved and bounds
// how deep such chains go, so no chain written in a file can recurse without end.
#include <algorithm>

#include "common/ileti.h"
#include "pdf/ayr.h"
#include "pdf/kaynak_ic.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf {

namespace {

// Only these four trailer keys are kept. trailer_al takes each one from the first dictionary that
// holds it, so a key already recorded is never replaced by a later call.
constexpr std::string_view kTrailerAnahtarlari[] = {"Root", "Info", "ID", "Encrypt"};

// A linear scan is enough here: the list never holds more than the four keys above.
bool var_mi(const std::vector<MetinOge>& liste, std::string_view anahtar) {
  return std::any_of(liste.begin(), liste.end(), [&](const MetinOge& o) { return o.anahtar == anahtar; });
}

}  // namespace

// These members are defaulted here, where the definition of Ic from kaynak_ic.h is visible, so
// that unique_ptr<Ic> can move and destroy it.
Kaynak::Kaynak(std::unique_ptr<Ic> ic) : ic_(std::move(ic)) {}
Kaynak::Kaynak(Kaynak&&) noexcept = default;
Kaynak& Kaynak::operator=(Kaynak&&) noexcept = default;
Kaynak::~Kaynak() = default;

// Opening a file fails with Hata::okuma when the file cannot be opened or sized. Any failure of
// Ic::ac is passed on as it is. The open file then belongs to the Ic, which reads it through
// pencere.
common::Sonuc<Kaynak, Hata> Kaynak::dosyadan(const std::filesystem::path& yol) {
  auto d = common::Dosya::ac(yol, common::Dosya::Kip::Oku);
  if (!d) return common::Basarisiz{Hata::okuma(d.hata())};
  auto boy = d->boyut();
  if (!boy) return common::Basarisiz{Hata::okuma(boy.hata())};
  auto ic = std::make_unique<Ic>();
  ic->dosya.emplace(std::move(*d));
  ic->uzunluk = *boy;
  if (auto a = ic->ac(); !a) return common::Basarisiz{a.hata()};
  return Kaynak(std::move(ic));
}

// The bytes become the Ic's own copy, and the document's length is their size.
common::Sonuc<Kaynak, Hata> Kaynak::bellekten(std::string bayt) {
  auto ic = std::make_unique<Ic>();
  ic->bellek = std::move(bayt);
  ic->uzunluk = ic->bellek.size();
  if (auto a = ic->ac(); !a) return common::Basarisiz{a.hata()};
  return Kaynak(std::move(ic));
}

std::uint64_t Kaynak::uzunluk() const { return ic_->uzunluk; }
const std::string& Kaynak::surum() const { return ic_->surum; }
bool Kaynak::yeniden_kuruldu() const { return ic_->yenidenKuruldu; }
const std::vector<MetinOge>& Kaynak::trailer() const { return ic_->trailer; }
const std::vector<std::pair<std::uint32_t, Giris>>& Kaynak::tablo() const { return ic_->tablo.sirali(); }
const Giris* Kaynak::giris(std::uint32_t no) const { return ic_->tablo.bul(no); }
const std::vector<Uyari>& Kaynak::uyarilar() const { return ic_->uyarilar; }
// A number with no table entry is not an error: it gives a null object carrying that number, plus
// a warning. An entry that exists goes through Ic::nesne with its recursion guard.
common::Sonuc<Nesne, Hata> Kaynak::nesne(std::uint32_t no) {
  if (ic_->tablo.bul(no)) return ic_->nesne(no);
  // A reference to an object that does not exist is the null object.
  ic_->uyar(std::nullopt, common::ileti("nesne {} yok; null okundu", no));
  Nesne n;
  n.no = no;
  n.ham = "null";
  return n;
}
common::Sonuc<Pencere, Hata> Kaynak::pencere(std::uint64_t ofset, std::uint64_t n) { return ic_->pencere(ofset, n); }

// Copies the window's bytes into a string of their own.
common::Sonuc<std::string, Hata> Kaynak::veri_oku(std::uint64_t ofset, std::uint64_t n) {
  auto w = ic_->pencere(ofset, n);
  if (!w) return common::Basarisiz{w.hata()};
  return std::string(w->bayt());
}

// Feeds the stream data to alici piece by piece. A short read is an error unless alici asked to
// stop. For example, yer.uzunluk 1000 with only 600 bytes delivered and no Dur fails with "akış
// dosya sonunda kesik" at yer.ofset + 600.
common::Sonuc<void, Hata> Kaynak::kopyala(const Alici& alici, const AkisYeri& yer) {
  bool durdu = false;
  auto n = ic_->akis_oku(yer, [&](std::string_view p) -> common::Sonuc<Devam, Hata> {
    auto d = alici(p);
    if (d && *d == Devam::Dur) durdu = true;
    return d;
  });
  if (!n) return common::Basarisiz{n.hata()};
  if (*n < yer.uzunluk && !durdu) return common::Basarisiz{Hata::bozuk("akış dosya sonunda kesik", yer.ofset + *n)};
  return {};
}

// Collects every piece, so the whole raw stream is held in memory at once.
common::Sonuc<std::string, Hata> Kaynak::ham_veri(const AkisYeri& yer) {
  std::string veri;
  auto c = kopyala(
      [&](std::string_view p) -> common::Sonuc<Devam, Hata> {
        veri.append(p);
        return Devam::Evet;
      },
      yer);
  if (!c) return common::Basarisiz{c.hata()};
  return veri;
}

bool Kaynak::sifreliydi() const { return ic_->sifre.has_value(); }
std::optional<std::uint32_t> Kaynak::sifre_nesnesi() const { return ic_->sifreNesnesi; }

// Only the first Root entry is looked at. If its text is not a reference, the result is
// kKatalogYok, just as when there is no Root at all.
common::Sonuc<std::uint32_t, Hata> Kaynak::kok() {
  for (const MetinOge& o : ic_->trailer) {
    if (o.anahtar != "Root") continue;
    auto d = govde_ayristir(o.metin);
    if (d && d->ref()) return d->ref()->no;
    break;
  }
  return common::Basarisiz{Hata::bozuk(kKatalogYok)};
}

// Warnings stop at sinir::kUyari. An exact repeat (same position and same text) is dropped, so a
// broken object read many times is reported once.
void Kaynak::Ic::uyar(std::optional<std::uint64_t> konum, std::string metin) {
  if (uyarilar.size() >= sinir::kUyari) return;
  for (const Uyari& u : uyarilar)
    if (u.konum == konum && u.metin == metin) return;
  uyarilar.push_back(Uyari{konum, std::move(metin)});
}

// Stores the raw text of each value as it appears in `metin`, not a parsed value.
void Kaynak::Ic::trailer_al(std::string_view metin, const Sozluk& s) {
  for (std::string_view anahtar : kTrailerAnahtarlari) {
    if (var_mi(trailer, anahtar)) continue;
    for (const Oge& o : s) {
      if (o.anahtar != anahtar) continue;
      trailer.push_back(MetinOge{std::string(anahtar), std::string(deger_metni(metin, o))});
      break;
    }
  }
}

// The table's entry limit grows with the file's length. The minimum of 1 keeps an empty file from
// getting a limit of zero.
common::Sonuc<void, Hata> Kaynak::Ic::ac() {
  tablo.sinir_koy(std::max<std::uint64_t>(uzunluk * sinir::kBaytBasinaGiris, 1));

  auto bas = pencere(0, sinir::kBaslikPenceresi);
  if (!bas) return common::Basarisiz{bas.hata()};
  std::string_view b = bas->bayt();
  auto p = b.find("%PDF-");
  if (p == std::string_view::npos) return common::Basarisiz{Hata::bozuk("PDF başlığı yok", 0)};
  std::size_t s = p + 5;
  while (s < b.size() && ((b[s] >= '0' && b[s] <= '9') || b[s] == '.')) ++s;
  surum = std::string(b.substr(p + 5, s - p - 5));
  // "%PDF-1.4" gives "1.4". A header with no digit after it, such as "%PDF-x", gives an empty
  // string and falls back to "1.7".
  if (surum.find_first_of("0123456789") == std::string::npos) surum = "1.7";

  // The cross-reference chain; its failure leads to the rebuild, and is reported only if the
  // rebuild finds no catalog either.
  std::optional<Hata> zincirHatasi;
  // Only the file's tail is searched, and rfind takes the last startxref in it.
  const std::uint64_t kuyruk = std::min(uzunluk, sinir::kSonPencere);
  auto son = pencere(uzunluk - kuyruk, kuyruk);
  if (!son) return common::Basarisiz{son.hata()};
  std::string_view k = son->bayt();
  auto sx = k.rfind("startxref");
  if (sx == std::string_view::npos) {
    zincirHatasi = Hata::bozuk("startxref yok");
  } else {
    // The parser starts right after the nine letters of "startxref".
    Ayr a{k, sx + 9, true};
    std::optional<std::int64_t> ofset;
    if (a.atla()) {
      if (auto w = a.kelime()) ofset = tam(*w);
    }
    // A missing, negative or past-the-end offset is recorded with the position of the startxref
    // keyword in the file.
    if (!ofset || *ofset < 0 || static_cast<std::uint64_t>(*ofset) >= uzunluk) {
      zincirHatasi = Hata::bozuk("startxref ofseti geçersiz", uzunluk - kuyruk + sx);
    } else if (auto z = zincir_oku(static_cast<std::uint64_t>(*ofset)); !z) {
      // A failure that is not corruption, such as an I/O error, ends the opening at once.
      // Corruption only sends the opening to the rebuild.
      if (!z.hata().bozuk_mu()) return common::Basarisiz{z.hata()};
      zincirHatasi = z.hata();
    }
  }
  // Free entries are dropped before the encryption setup and the catalog load, so every entry they
  // meet is in the file or in an object stream.
  tablo.serbestleri_sil();
  // An /Encrypt dictionary the chain's table cannot read may be found by the rebuild; a password
  // or a handler the reader lacks ends the opening here.
  if (!zincirHatasi) {
    if (auto s = sifre_kur(); !s) {
      if (!s.hata().bozuk_mu()) return common::Basarisiz{s.hata()};
      zincirHatasi = s.hata();
    }
  }

  // Yields true only when Root is a reference whose object loads. A corrupt or missing catalog
  // gives false, which sends the opening to the rebuild. Other errors are passed on.
  auto kok_yuklenir = [&]() -> common::Sonuc<bool, Hata> {
    for (const MetinOge& o : trailer) {
      if (o.anahtar != "Root") continue;
      auto d = govde_ayristir(o.metin);
      if (!d || !d->ref()) return false;
      auto n = nesne(d->ref()->no);
      if (!n && !n.hata().bozuk_mu()) return common::Basarisiz{n.hata()};
      return n.basarili();
    }
    return false;
  };
  if (!zincirHatasi) {
    auto tamam = kok_yuklenir();
    if (!tamam) return common::Basarisiz{tamam.hata()};
    if (*tamam) {
      // The table is fixed only once the catalog has loaded from it.
      tablo.sabitle();
      return {};
    }
  }

  if (auto y = yeniden_kur(); !y) return common::Basarisiz{y.hata()};
  auto tamam = kok_yuklenir();
  if (!tamam) return common::Basarisiz{tamam.hata()};
  // When the rebuild also finds no catalog, the chain's own error is reported if there was one,
  // since it says more than kKatalogYok.
  if (!*tamam) return common::Basarisiz{zincirHatasi ? *zincirHatasi : Hata::bozuk(kKatalogYok)};
  // The rebuild is recorded as a warning at the position of the chain's error, when it has one.
  uyar(zincirHatasi ? zincirHatasi->konum : std::nullopt,
       common::ileti("çapraz başvuru bilgisi okunamadı ({}); nesne tablosu dosya taranarak yeniden kuruldu",
                     zincirHatasi ? zincirHatasi->ileti : std::string("katalog yüklenemedi")));
  tablo.sabitle();
  return {};
}

// A free entry reads as absent here, although Kaynak::nesne turns an absent number into null.
common::Sonuc<Nesne, Hata> Kaynak::Ic::nesne(std::uint32_t no) {
  const Giris* bulunan = tablo.bul(no);
  if (!bulunan || std::holds_alternative<Serbest>(*bulunan))
    return common::Basarisiz{Hata::bozuk(common::ileti("nesne {} yok", no))};
  const Giris g = *bulunan;
  // `cozulen` is the stack of objects being resolved. A number already on it means a chain that
  // loops back, such as a /Length that points to its own object stream.
  if (std::find(cozulen.begin(), cozulen.end(), no) != cozulen.end())
    return common::Basarisiz{Hata::bozuk(common::ileti("nesne {} çözülürken kendine döndü", no))};
  if (cozulen.size() >= static_cast<std::size_t>(sinir::kCozumDerinligi))
    return common::Basarisiz{Hata::bozuk("başvuru zinciri çok derin")};
  cozulen.push_back(no);
  // Cik pops this object off the stack on every return path, failed ones included, so the stack
  // always matches the calls still running.
  struct Cik {
    std::vector<std::uint32_t>& c;
    ~Cik() { c.pop_back(); }
  } cik{cozulen};

  // Objects in object streams are never encrypted on their own: the stream that holds them is.
  if (const Akista* a = std::get_if<Akista>(&g)) return akistaki_nesne(no, *a);
  // Only objects read straight from the file are decrypted here.
  auto n = dosyadaki_nesne(no, std::get<Dosyada>(g).ofset);
  if (!n || !sifre) return n;
  return sifre_coz(std::move(*n));
}

// The exact offset is tried first. Only a corruption error leads to searching around it, and the
// first failure is what gets returned if the search finds nothing better.
common::Sonuc<Nesne, Hata> Kaynak::Ic::dosyadaki_nesne(std::uint32_t no, std::uint64_t ofset) {
  auto ilk = nesne_ofsette_dene(ofset, no);
  if (ilk || !ilk.hata().bozuk_mu()) return ilk;

  // Offsets a few bytes off are common: look for the header around the offset.
  const std::uint64_t bas = ofset >= sinir::kYakinGeri ? ofset - sinir::kYakinGeri : 0;
  auto w = pencere(bas, sinir::kYakinArama);
  if (!w) return common::Basarisiz{w.hata()};
  std::string_view b = w->bayt();
  const std::string aranan = std::to_string(no) + " ";
  for (auto p = b.find(aranan); p != std::string_view::npos; p = b.find(aranan, p + 1)) {
    // A digit just before the match means a different number, such as "112 " when looking for "12
    // ".
    if (p > 0 && b[p - 1] >= '0' && b[p - 1] <= '9') continue;
    Ayr a{b, p + aranan.size(), w->son};
    if (!a.atla()) continue;
    auto kusak = a.kelime();
    if (!kusak || !tam(*kusak) || !a.atla()) continue;
    auto obj = a.kelime();
    if (!obj || *obj != "obj") continue;
    // The header found is the one already tried, so searching further would only repeat the first
    // failure.
    if (bas + p == ofset) return ilk;
    auto ikinci = nesne_ofsette_dene(bas + p, no);
    if (ikinci) uyar(ofset, common::ileti("nesne {} tablodaki ofsette değil; {} ofsetinde bulundu", no, bas + p));
    // Only the first well-formed header in the window is tried, whether or not it loads.
    return ikinci;
  }
  return ilk;
}

common::Sonuc<Nesne, Hata> Kaynak::Ic::nesne_ofsette_dene(std::uint64_t ofset, std::optional<std::uint32_t> beklenen) {
  const std::uint32_t adi = beklenen.value_or(0);
  // buyuyerek_ayristir widens the window until the object head parses. An "eksik" result means the
  // object is cut off, and it is reported as "yarım".
  auto p = buyuyerek_ayristir(*this, ofset, sinir::kNesnePenceresi, nesne_basi_ayristir);
  if (!p) return common::Basarisiz{p.hata()};
  auto& [w, r] = *p;
  if (!r) {
    if (r.hata().eksik()) return common::Basarisiz{Hata::bozuk(common::ileti("nesne {} yarım", adi), ofset)};
    return common::Basarisiz{Hata::bozuk(common::ileti("nesne {} ({}): {}", adi, ofset, r.hata().metin), ofset)};
  }
  if (beklenen && r->no != *beklenen) {
    // Bytes parsed for an object other than the one asked for are added to bosaAyristirilan.
    bosaAyristirilan += r->son;
    return common::Basarisiz{Hata::bozuk(common::ileti("nesne {} beklenirken {} bulundu", *beklenen, r->no), ofset)};
  }

  Nesne ns;
  ns.no = r->no;
  ns.kusak = r->kusak;
  ns.ham = std::string(w.bayt().substr(r->bas, r->son - r->bas));
  ns.deger = std::move(r->deger);
  if (!r->akis) return ns;

  // veri_bas is relative to the object's offset, so `veri` is an absolute position in the file.
  const std::uint64_t veri = ofset + r->veri_bas;
  std::optional<std::uint64_t> boy;
  const Deger* l = al(*ns.sozluk(), "Length");
  if (l && l->tam() && *l->tam() >= 0) {
    boy = static_cast<std::uint64_t>(*l->tam());
  } else if (l && l->ref() && l->ref()->no != ns.no) {
    auto ln = nesne(l->ref()->no);
    if (!ln && !ln.hata().bozuk_mu()) return common::Basarisiz{ln.hata()};
    if (ln && ln->deger.tam() && *ln->deger.tam() >= 0) boy = static_cast<std::uint64_t>(*ln->deger.tam());
  }
  // The second test is written as a subtraction so that veri + boy cannot overflow.
  if (boy && veri <= uzunluk && *boy <= uzunluk - veri) {
    // An AES stream's last two blocks are read next (sifre_coz): reading them first lets the one
    // read serve the endstream check too, instead of a read that jumps back.
    if (sifre && sifre->akis_yontemi() == SifreYontemi::Aes && *boy >= 32) {
      if (auto w = pencere(veri + *boy - 32, 32); !w) return common::Basarisiz{w.hata()};
    }
    // The /Length is trusted only when "endstream" follows the data. Otherwise the data is scanned
    // for it.
    auto e = endstream_mi(veri + *boy);
    if (!e) return common::Basarisiz{e.hata()};
    if (*e) {
      ns.akis = AkisYeri{veri, *boy, std::nullopt};
      return ns;
    }
  }
  auto bulunan = endstream_ara(veri);
  if (!bulunan) return common::Basarisiz{bulunan.hata()};
  uyar(veri, common::ileti("nesne {}: akışın /Length değeri kullanılamadı; akışın sonu taranarak bulundu", ns.no));
  ns.akis = AkisYeri{veri, *bulunan, std::nullopt};
  return ns;
}

// Whitespace after the data is allowed before the keyword.
common::Sonuc<bool, Hata> Kaynak::Ic::endstream_mi(std::uint64_t ofset) {
  auto w = pencere(ofset, sinir::kEndstreamYoklama);
  if (!w) return common::Basarisiz{w.hata()};
  std::string_view b = w->bayt();
  std::size_t i = 0;
  while (i < b.size() && bosluk_mu(static_cast<unsigned char>(b[i]))) ++i;
  return b.substr(i).starts_with("endstream");
}

// The window moves forward by kEndstreamAdimi until "endstream" is found or the window reaches the
// end of the file.
common::Sonuc<std::uint64_t, Hata> Kaynak::Ic::endstream_ara(std::uint64_t ofset) {
  for (std::uint64_t p = ofset;; p += sinir::kEndstreamAdimi) {
    auto w = pencere(p, sinir::kEndstreamPenceresi);
    if (!w) return common::Basarisiz{w.hata()};
    std::string_view b = w->bayt();
    auto i = b.find("endstream");
    if (i != std::string_view::npos) {
      std::uint64_t boy = p + i - ofset;
      // The end-of-line before the keyword is not part of the data. For "abc\r\nendstream", the
      // match is at 5, the "\n" makes the length 4, the "\r" makes it 3, and 3 bytes are returned.
      if (boy > 0 && b[i - 1] == '\n') --boy, --i;
      if (boy > 0 && b[i - 1] == '\r') --boy;
      return boy;
    }
    if (w->son) return common::Basarisiz{Hata::bozuk("endstream bulunamadı", ofset)};
  }
}

}  // namespace kolvex::pdf
