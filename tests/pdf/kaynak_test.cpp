/*
 * Tests the PDF reader Kaynak: whether each shared fixture opens, is rebuilt and yields its pages,
 * then one behaviour per test. These run from finding objects after a rebuild through stream
 * lengths, nesting depth, resolution loops, the parse budget for damaged objects, object stream
 * headers and memory use. Fixtures are opened through `ac`, which throws on failure, and objects
 * are compared as text through `nesne_ozeti`, which folds an error into the same kind of string.
 * Two tests impose outside limits: `kucuk_yiginda` runs code on a 512 KiB thread stack, and the
 * memory test forks a child and reads its peak resident size.
 */
#include "pdf/kaynak.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <functional>

#include "fiksturler.h"
#include "ortak/gecici_klasor.h"
#include "ortak/pdf_yapici.h"
#include "ozet.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf {
namespace {

using deneme::fikstur;

// The exception ends the test as a failure carrying the fixture's name and the open error.
Kaynak ac(const std::string& ad) {
  auto k = Kaynak::bellekten(fikstur(ad));
  if (!k) throw std::runtime_error(ad + ": " + k.hata().ileti);
  return std::move(*k);
}

std::string nesne_ozeti(Kaynak& k, std::uint32_t no) {
  auto n = k.nesne(no);
  // The "hata: " prefix keeps an error from comparing equal to a value.
  return n ? ozet(n->deger) : "hata: " + n.hata().ileti;
}

// Runs `f` on a thread with a 512 KiB stack, the smallest a worker thread gets on the desktop
// systems the program runs on.
void kucuk_yiginda(const std::function<void()>& f) {
  pthread_attr_t ozellik;
  pthread_attr_init(&ozellik);
  // The size is set explicitly, so deep recursion is tried against 512 KiB and not against a
  // default stack.
  pthread_attr_setstacksize(&ozellik, 512 * 1024);
  pthread_t is;
  auto calistir = [](void* p) -> void* {
    (*static_cast<const std::function<void()>*>(p))();
    return nullptr;
  };
  // pthread takes a void* argument, so the function is passed by address. Joining before returning
  // keeps it alive for the thread's whole run.
  ASSERT_EQ(pthread_create(&is, &ozellik, calistir, const_cast<std::function<void()>*>(&f)), 0);
  pthread_join(is, nullptr);
  pthread_attr_destroy(&ozellik);
}

TEST(Kaynak, Fiksturler) {
  struct Durum {
    std::string ad;
    std::string hata;  // empty: opens; "Sifreli"; or the damage text
    bool yenidenKuruldu = false;
    std::string sayfalar = {};  // page count, or the page list's error
  } durumlar[] = {
      {"saglam", "", false, "3"},
      {"startxref_yok", "", true, "2"},
      {"startxref_bosluga", "", true, "2"},
      {"ofset_ileri", "", false, "2"},
      {"ofset_geri", "", false, "2"},
      {"prev_dongusu", "", false, "1"},
      {"kesik_sayfada", "", true, "2"},
      {"kesik_baslikta", "startxref yok"},
      {"length_kisa", "", false, "1"},
      {"length_devasa", "", false, "1"},
      {"length_dolayli", "", false, "1"},
      {"length_dongusu", "", false, "1"},
      {"nesne_akisi", "", false, "1"},
      {"nesne_akisi_dongusu", "", false, "0"},
      {"hibrit", "", false, "1"},
      {"artimli", "", false, "1"},
      {"artimli_kirik", "", true, "1"},
      {"sifre_sozlugu_yok", "şifreleme sözlüğü okunamadı"},
      {"sifre_sozlugu_yok_kirik", "şifreleme sözlüğü okunamadı"},
      {"baslik_yok", "PDF başlığı yok"},
      {"root_yok", "", true, "2"},
      {"derin", "", false, "1"},
      {"stream_bosluklu", "", false, "1"},
      {"sayfa_agaci_dongusu", "", false, "sayfa ağacında döngü"},
      {"devasa_sayilar", "", true, "1"},
      {"sonsuz_metinler", "", false, "1"},
      {"sonsuz_basliklar", "startxref yok"},
  };
  ASSERT_EQ(std::size(durumlar), deneme::fiksturler().size()) << "every fixture has a row";
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    auto k = Kaynak::bellekten(fikstur(d.ad));
    if (!d.hata.empty()) {
      ASSERT_FALSE(k);
      // Encrypted files are matched by their kind, written as "Sifreli" in the table; other
      // failures are matched by message.
      EXPECT_EQ(k.hata().tur == Hata::Tur::Sifreli ? "Sifreli" : k.hata().ileti, d.hata);
      continue;
    }
    ASSERT_TRUE(k) << k.hata().ileti;
    EXPECT_EQ(k->surum(), "1.7");
    EXPECT_EQ(k->yeniden_kuruldu(), d.yenidenKuruldu);
    // A rebuild must leave a warning beginning "çapraz", and only a rebuild may.
    EXPECT_EQ(k->yeniden_kuruldu(), std::any_of(k->uyarilar().begin(), k->uyarilar().end(),
                                                [](const Uyari& u) { return u.metin.starts_with("çapraz"); }));
    auto s = k->sayfalar();
    // The page count as a number, or the page list's error message, is compared as one string.
    EXPECT_EQ(s ? std::to_string(s->size()) : s.hata().ileti, d.sayfalar);
  }
}

TEST(Kaynak, DosyadanAcmakBellektenAcmaklaAyni) {
  deneme::GeciciKlasor k;
  deneme::dosya_yaz(k / "a.pdf", fikstur("nesne_akisi"));
  auto d = Kaynak::dosyadan(k / "a.pdf");
  ASSERT_TRUE(d) << d.hata().ileti;
  Kaynak b = ac("nesne_akisi");
  ASSERT_EQ(d->tablo().size(), b.tablo().size());
  // Every object in the memory-opened table must read the same from the file.
  for (const auto& [no, g] : b.tablo()) EXPECT_EQ(nesne_ozeti(*d, no), nesne_ozeti(b, no));
  auto yok = Kaynak::dosyadan(k / "yok.pdf");
  ASSERT_FALSE(yok);
  // A missing file is an I/O failure, not damage.
  EXPECT_EQ(yok.hata().tur, Hata::Tur::Io);
}

TEST(Kaynak, YenidenKurmaNesneleriGercekYerlerindeBulur) {
  Kaynak k = ac("startxref_bosluga");
  EXPECT_EQ(nesne_ozeti(k, 1), "<</Type /Catalog /Pages 2 0 R>>");
  EXPECT_EQ(nesne_ozeti(k, 4), "<</Type /Page /Parent 2 0 R>>");
  EXPECT_EQ(k.kok().basarili(), true);
}

TEST(Kaynak, KaymisOfsetYakindaBulunur) {
  for (const char* ad : {"ofset_ileri", "ofset_geri"}) {
    Kaynak k = ac(ad);
    EXPECT_EQ(nesne_ozeti(k, 3), "<</Type /Page /Parent 2 0 R>>") << ad;
    // Finding an object away from its stated offset leaves a warning.
    EXPECT_FALSE(k.uyarilar().empty()) << ad;
  }
}

TEST(Kaynak, EnYeniTanimKazanir) {
  Kaynak zincir = ac("artimli");
  EXPECT_EQ(nesne_ozeti(zincir, 5), "200") << "through the chain, the newest section";
  Kaynak tarama = ac("artimli_kirik");
  EXPECT_EQ(nesne_ozeti(tarama, 5), "300") << "after a rebuild, the last definition in the file";
}

TEST(Kaynak, HibritDosyadaSerbestNesneAkistanGelir) {
  Kaynak k = ac("hibrit");
  EXPECT_EQ(nesne_ozeti(k, 7), "<</Gizli 77>>");
  // Object 7 comes from an entry that places it inside an object stream.
  EXPECT_TRUE(std::holds_alternative<Akista>(*k.giris(7)));
}

TEST(Kaynak, TrailerAnahtarlariKaynakMetniyle) {
  Kaynak k = ac("nesne_akisi");
  // Only /Root is in the trailer, and its value stays the source text "1 0 R".
  ASSERT_EQ(k.trailer().size(), 1u);
  EXPECT_EQ(k.trailer()[0].anahtar, "Root");
  EXPECT_EQ(k.trailer()[0].metin, "1 0 R");
  EXPECT_EQ(*k.kok(), 1u);
  auto n = k.nesne(3);
  ASSERT_TRUE(n);
  EXPECT_FALSE(n->akis);
  EXPECT_EQ(n->kusak, 0);
  // Object 3 is read from an object stream: it has no stream data of its own, generation 0, and
  // its source text kept in `ham`.
  EXPECT_EQ(n->ham, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents 4 0 R >>");
}

TEST(Kaynak, AkisUzunlugu) {
  const std::string icerik = "0 0 m 100 100 l S\n0 0 1 rg 10 10 50 50 re f";
  for (const char* ad : {"length_kisa", "length_devasa", "length_dolayli", "length_dongusu"}) {
    Kaynak k = ac(ad);
    auto n = k.nesne(4);
    ASSERT_TRUE(n) << ad << ": " << n.hata().ileti;
    ASSERT_TRUE(n->akis);
    EXPECT_EQ(*k.veri_oku(n->akis->ofset, n->akis->uzunluk), icerik) << ad;
    // Each of the four fixtures holds the same content and must read back in full; only
    // length_dolayli does so without a warning.
    EXPECT_EQ(k.uyarilar().empty(), std::string(ad) == "length_dolayli") << ad;
  }
  Kaynak k = ac("stream_bosluklu");
  auto n = k.nesne(4);
  ASSERT_TRUE(n && n->akis);
  EXPECT_EQ(*k.veri_oku(n->akis->ofset, n->akis->uzunluk), "abcde");
}

TEST(Kaynak, KopyalaKesikAkistaHataVerir) {
  Kaynak k = ac("saglam");
  std::string alinan;
  auto topla = [&](std::string_view p) -> common::Sonuc<Devam, Hata> {
    alinan += p;
    return Devam::Evet;
  };
  // In AkisYeri{offset, length, nullopt}, the first 8 bytes are the header. Starting 4 bytes
  // before the end and asking for 10 leaves 6 bytes missing, which is an error rather than a short
  // copy.
  ASSERT_TRUE(k.kopyala(topla, AkisYeri{0, 8, std::nullopt}));
  EXPECT_EQ(alinan, "%PDF-1.7");
  auto kesik = k.kopyala(topla, AkisYeri{k.uzunluk() - 4, 10, std::nullopt});
  ASSERT_FALSE(kesik);
  EXPECT_EQ(kesik.hata().ileti, "akış dosya sonunda kesik");
}

TEST(Kaynak, DerinIcIceDegerler) {
  Kaynak k = ac("derin");
  EXPECT_TRUE(k.nesne(6));
  auto n = k.nesne(7);
  ASSERT_FALSE(n);
  // Object 6 is within the nesting limit and object 7 is past it.
  EXPECT_TRUE(n.hata().ileti.ends_with(": çok derin iç içe değer")) << n.hata().ileti;
}

TEST(Kaynak, CozumDongusuBozukHatasiylaBiter) {
  // On the 512 KiB stack, a self-referencing object stream must end in the loop error, and the
  // /Length loop and the deepest allowed nesting must still load.
  kucuk_yiginda([] {
    Kaynak k = ac("nesne_akisi_dongusu");
    EXPECT_EQ(nesne_ozeti(k, 3), "hata: nesne 10 çözülürken kendine döndü");
    Kaynak l = ac("length_dongusu");
    EXPECT_TRUE(l.nesne(4));
    EXPECT_TRUE(l.nesne(6));
    Kaynak d = ac("derin");
    EXPECT_TRUE(d.nesne(6));
  });
}

TEST(Kaynak, BozukAyristirmaButcesi) {
  // The first failures parse to the end of the file; once they have cost a few times the file's
  // size, an object is parsed only within its first kilobyte.
  Kaynak k = ac("sonsuz_metinler");
  // Objects 10 to 3009 all fail. Object 10 is parsed to the end of the file, while 3009 comes
  // after the budget is spent and is reported as cut short.
  EXPECT_TRUE(nesne_ozeti(k, 10).ends_with("): beklenmeyen dosya sonu")) << nesne_ozeti(k, 10);
  for (std::uint32_t no = 11; no < 3010; ++no) EXPECT_FALSE(k.nesne(no)) << no;
  EXPECT_EQ(nesne_ozeti(k, 3009), "hata: nesne 3009 yarım");
  EXPECT_EQ(nesne_ozeti(k, 1), "<</Type /Catalog /Pages 2 0 R>>") << "sound objects still read";
}

TEST(Kaynak, NesneAkisiBasligiNVeFirstIcindeOkunur) {
  // Objects 5 (11) and 6 (22) behind an 8-byte header; /N or /First claims more or less of it.
  struct {
    const char* ad;
    const char* sozluk;
    bool yenidenKur;
    bool altiVar;
  } durumlar[] = {
      {"/N fazla: başlık /First'te biter", "/N 1000000000 /First 8", false, true},
      {"yeniden kurmada /N kadar çift", "/N 1 /First 8", true, false},
  };
  for (const auto& d : durumlar) {
    deneme::PdfYapici y = deneme::basit_belge(1);
    // The 8-byte header "5 0 6 3 " places object 5 at offset 0 and object 6 at offset 3 of the
    // body "11 22", giving 11 and 22.
    y.akis(20, std::string("/Type /ObjStm ") + d.sozluk, "5 0 6 3 11 22");
    if (d.yenidenKur) {
      // With startxref 0 and no table the file has to be rebuilt, and the rebuild reads only /N 1
      // pair, so object 6 gets no entry.
      y.ham("startxref\n0\n%%EOF\n");
    } else {
      y.akista_goster(5, 20, 0).akista_goster(6, 20, 1);
      // With /N one billion the header is still read only up to /First, so both pairs are found.
      y.xref_akisi(30, "/Root 1 0 R");
    }
    auto k = Kaynak::bellekten(y.metin);
    ASSERT_TRUE(k) << d.ad << ": " << k.hata().ileti;
    EXPECT_EQ(k->yeniden_kuruldu(), d.yenidenKur) << d.ad;
    EXPECT_EQ(nesne_ozeti(*k, 5), "11") << d.ad;
    EXPECT_EQ(k->giris(6) != nullptr, d.altiVar) << d.ad;
    if (d.altiVar) {
      EXPECT_EQ(nesne_ozeti(*k, 6), "22") << d.ad;
    }
  }
}

// `kez` copies of `parca`, Flate-compressed without ever holding them all.
std::string tekrarli_sikistir(std::string_view parca, std::size_t kez) {
  z_stream z{};
  // Level 1, the fastest compression.
  if (deflateInit(&z, 1) != Z_OK) throw std::runtime_error("deflateInit");
  std::string cikti;
  char tampon[65536];
  // The loop runs kez + 1 times: kez rounds feed the same `parca` bytes with Z_NO_FLUSH, and the
  // last feeds nothing with Z_FINISH. The inner loop drains output until a call leaves room in the
  // 64 KiB buffer.
  for (std::size_t i = 0; i <= kez; ++i) {
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(parca.data()));
    z.avail_in = i < kez ? static_cast<uInt>(parca.size()) : 0;
    do {
      z.next_out = reinterpret_cast<Bytef*>(tampon);
      z.avail_out = sizeof tampon;
      deflate(&z, i < kez ? Z_NO_FLUSH : Z_FINISH);
      cikti.append(tampon, sizeof tampon - z.avail_out);
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  return cikti;
}

long en_cok_bellek_kb() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  // ru_maxrss is the peak resident size, in kilobytes on Linux, and it never drops within a
  // process.
  return r.ru_maxrss;
}

TEST(Kaynak, SisikNesneAkisiBellekSiniriniAsmaz) {
#ifdef __has_feature
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "peak memory is no measure under the address sanitizer: its allocator keeps freed blocks";
#endif
#endif
  // About 1 MB of Flate data that expands to the stream cap's worth of "1 0 " pairs, with /N and
  // /First claiming all of them: the pairs would take four times the data.
  constexpr std::uint64_t kCap = sinir::kNesneAkisiBayti;
  std::string parca;
  // 262,144 copies of "1 0 " make 1,048,576 bytes, repeated kCap / 1,048,576 times to reach the
  // cap.
  for (int i = 0; i < 262144; ++i) parca += "1 0 ";
  deneme::PdfYapici y = deneme::basit_belge(1);
  // /N kCap / 4 claims one pair per 4 bytes, and /First kCap makes the whole data the header.
  y.akis(20, "/Type /ObjStm /Filter /FlateDecode /N " + std::to_string(kCap / 4) + " /First " + std::to_string(kCap),
         tekrarli_sikistir(parca, kCap / parca.size()));
  y.akista_goster(8, 20, 0);
  y.xref_akisi(30, "/Root 1 0 R");
  parca.clear();

  // Measured in a child, whose peak starts where the test stands now.
  const pid_t cocuk = fork();
  ASSERT_GE(cocuk, 0);
  if (cocuk == 0) {
    auto k = Kaynak::bellekten(y.metin);
    const long once = en_cok_bellek_kb();
    const bool okundu = k && !k->nesne(8);  // no pair fits beside a full cap of data
    const long artis = (en_cok_bellek_kb() - once) * 1024;
    // _exit leaves the child without running exit handlers or gtest's teardown. Status 0 means the
    // file opened, object 8 failed to load, and the peak grew by less than twice the cap.
    _exit(okundu && artis < static_cast<long>(2 * kCap) ? 0 : 1);
  }
  int durum = 0;
  ASSERT_EQ(waitpid(cocuk, &durum, 0), cocuk);
  EXPECT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 0) << "peak memory above twice the cap";
}

TEST(Kaynak, SayfaListesiMirasiTasir) {
  Kaynak k = ac("saglam");
  auto s = k.sayfalar();
  ASSERT_TRUE(s);
  ASSERT_EQ(s->size(), 3u);
  // The third page is object 5.
  EXPECT_EQ((*s)[2].ref, (Ref{5, 0}));
  ASSERT_EQ((*s)[0].miras.size(), 1u);
  EXPECT_EQ((*s)[0].miras[0].anahtar, "MediaBox");
  // The first page inherits /MediaBox from an ancestor, kept as its source text.
  EXPECT_EQ((*s)[0].miras[0].metin, "[0 0 612 792]");
  auto n = k.nesne(2);
  ASSERT_TRUE(n);
  // sayfa_adedi gives 3 for object 2 and 1 for object 3.
  EXPECT_EQ(sayfa_adedi(*n), 3);
  EXPECT_EQ(sayfa_adedi(*k.nesne(3)), 1);
}

}  // namespace
}  // namespace kolvex::pdf
