// The real program in headless mode, spoken to over HTTP as the page does.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "ortak/gecici_klasor.h"
#include "ortak/program.h"

namespace kolvex::app {
namespace {

namespace fs = std::filesystem;
using deneme::dosya_oku;
using deneme::dosya_yaz;
using deneme::HttpCevap;
using nlohmann::json;

using deneme::ProgramTesti;

// Each request differs from an accepted one in a single header. A missing key gets 401, a wrong
// Host gets 403 with a message, and a foreign Origin gets 403 with an empty body. The program's
// own origin is let through.
TEST_F(ProgramTesti, KapidaRedler) {
  auto p = baslat();
  std::string govde = "null";
  // The body is the four bytes of JSON null, which is what the fixed Content-Length: 4 announces.
  // Connection: close ends each exchange after one answer.
  auto istek = [&](std::string konak, std::string ekler) {
    return p.ham("POST /komut/kaynak_depo_bilgi HTTP/1.1\r\nHost: " + konak + "\r\n" + ekler +
                 "Content-Type: application/json\r\nConnection: close\r\nContent-Length: 4\r\n\r\n" + govde);
  };
  std::string anahtar = "x-anahtar: " + p.anahtar() + "\r\n";

  auto anahtarsiz = istek(p.konak(), "");
  EXPECT_EQ(anahtarsiz.durum, 401);
  EXPECT_EQ(hata(anahtarsiz), "Erişim anahtarı geçersiz.");
  EXPECT_EQ(istek(p.konak(), "x-anahtar: " + std::string(64, '0') + "\r\n").durum, 401);
  // The key is present here, so this 403 comes from the Host check alone.
  auto yanlisKonak = istek("evil.example:80", anahtar);
  EXPECT_EQ(yanlisKonak.durum, 403);
  EXPECT_EQ(hata(yanlisKonak), "İstek bu programa yönelik değil.");
  // Unlike the wrong-Host refusal, the foreign-origin refusal carries no body at all, so the test
  // compares the body with an empty string instead of reading a message.
  auto yabanciKoken = istek(p.konak(), anahtar + "Origin: http://evil.example\r\n");
  EXPECT_EQ(yabanciKoken.durum, 403);
  EXPECT_EQ(yabanciKoken.govde, "");
  auto kendiKokeni = istek(p.konak(), anahtar + "Origin: http://" + p.konak() + "\r\n");
  EXPECT_EQ(kendiKokeni.durum, 200);
  EXPECT_EQ(kendiKokeni.json()["surum"], 1);

  // The event stream wants the key too; the page's files do not.
  EXPECT_EQ(p.ham("GET /olaylar HTTP/1.1\r\nHost: " + p.konak() + "\r\n\r\n").durum, 401);
  // No key is sent, yet the answer is 200, and its head must carry a Content-Security-Policy that
  // starts with default-src 'self'.
  auto sayfa = p.ham("GET /bilinmeyen/yol HTTP/1.1\r\nHost: " + p.konak() + "\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(sayfa.durum, 200);
  EXPECT_NE(sayfa.govde.find("<div id=\"uygulama\">"), std::string::npos) << "unknown paths fall back to index.html";
  EXPECT_NE(sayfa.basliklar.find("Content-Security-Policy: default-src 'self';"), std::string::npos);
}

// Failures while decoding a command call, each checked against the exact message the page
// receives.
TEST_F(ProgramTesti, KomutCozmeHatalari) {
  auto p = baslat();
  auto bilinmeyen = p.komut("boyle_bir_komut_yok", nullptr);
  EXPECT_EQ(bilinmeyen.durum, 404);
  EXPECT_EQ(hata(bilinmeyen), "Command boyle_bir_komut_yok not found");

  // kaynak_yaz takes its data from the raw body, so a call sent as JSON arguments leaves it
  // nothing to write.
  auto jsonIleHam = p.komut("kaynak_yaz", json{{"kimlik", "a"}});
  EXPECT_EQ(hata(jsonIleHam), "Yazılacak veri alınamadı.");

  auto eksik = p.komut("kaynak_bitir", json{{"kimlik", "a"}});
  // The messages name the command and the field. A negative size fails the unsigned 64-bit type
  // check rather than a range check.
  EXPECT_EQ(hata(eksik), "invalid args for command `kaynak_bitir`: missing field `boyut`");
  auto eksi = p.komut("kaynak_bitir", json{{"kimlik", "a"}, {"boyut", -1}});
  EXPECT_EQ(hata(eksi), "invalid args for command `kaynak_bitir`: field `boyut`: expected u64");
  // Built by hand so the body can be the three bytes {x}, which a JSON serializer would never
  // produce.
  auto bozuk = p.ham("POST /komut/kaynak_boyut HTTP/1.1\r\nHost: " + p.konak() + "\r\nx-anahtar: " + p.anahtar() +
                     "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: 3\r\n\r\n{x}");
  EXPECT_EQ(hata(bozuk), "invalid args for command `kaynak_boyut`: the body is not JSON");

  // Too large: refused from the announced length, before the body is read.
  auto buyuk = p.ham("POST /komut/kaynak_yaz HTTP/1.1\r\nHost: " + p.konak() + "\r\nx-anahtar: " + p.anahtar() +
                     "\r\nContent-Type: application/octet-stream\r\nContent-Length: 268435457\r\n\r\nabc");
  // 268435457 is one byte over 2^28 = 268435456. Only three body bytes follow, and the 413 still
  // arrives because the announced length alone decides.
  EXPECT_EQ(buyuk.durum, 413);
  EXPECT_EQ(hata(buyuk), "Parça çok büyük.");
  // The refusal leaves no in-progress upload file behind. Such files use the name
  // kaynak-<kimlik>.pdf.yaziliyor.
  EXPECT_FALSE(fs::exists(veri / "kaynaklar" / "kaynak-a.pdf.yaziliyor"));
}

// Uploads in chunks, where x-kimlik names the upload and x-konum gives the byte offset, and each
// answer is the size written so far. It then reads, sizes, copies and deletes the stored file, and
// tries the tampon commands.
TEST_F(ProgramTesti, YuklemeOkumaKopyalamaSilme) {
  auto p = baslat();
  auto parca = [&](std::string_view govde, std::string basliklar) {
    return p.ham_komut("kaynak_yaz", govde, basliklar);
  };
  // Five bytes at offset 0 give an answer of 5.
  EXPECT_EQ(parca("%PDF-", "x-kimlik: is-1\r\nx-konum: 0\r\nx-toplam: 9\r\n").json(), 5);
  // A negative, missing, non-ASCII or percent-encoded offset gets the same message. A non-ASCII or
  // missing x-kimlik gets its own message.
  EXPECT_EQ(hata(parca("1.7\n", "x-kimlik: is-1\r\nx-konum: -5\r\n")), "Geçersiz yazım konumu.");
  EXPECT_EQ(hata(parca("1.7\n", "x-kimlik: is-1\r\n")), "Geçersiz yazım konumu.");
  // Header values are judged as they arrived: a byte ≥ 0x80 makes one absent, and no
  // percent-decoding happens before the number rule.
  EXPECT_EQ(hata(parca("1.7\n", "x-kimlik: is-1\r\nx-konum: 5\xC3\xA7\r\n")), "Geçersiz yazım konumu.");
  EXPECT_EQ(hata(parca("1.7\n", "x-kimlik: is-1\r\nx-konum: %35\r\n")), "Geçersiz yazım konumu.");
  EXPECT_EQ(hata(parca("1.7\n", "x-kimlik: is-1\xC3\xA7\r\nx-konum: 5\r\n")), "Geçersiz iş kimliği.");
  EXPECT_EQ(hata(parca("1.7\n", "x-konum: 5\r\n")), "Geçersiz iş kimliği.");
  // A leading + is accepted. The four bytes "1.7\n" at offset 5 bring the file to 5 + 4 = 9.
  EXPECT_EQ(parca("1.7\n", "x-kimlik: is-1\r\nx-konum: +5\r\n").json(), 9);
  // kaynak_bitir is given the 9 bytes written, and its answer is JSON null.
  EXPECT_EQ(p.komut("kaynak_bitir", {{"kimlik", "is-1"}, {"boyut", 9}}).json(), nullptr);

  // Bytes 1 to 3 of "%PDF-1.7\n" are "PDF", and they come back as a raw octet-stream body rather
  // than as JSON.
  auto okunan = p.komut("kaynak_oku", {{"kimlik", "is-1"}, {"baslangic", 1}, {"uzunluk", 3}});
  EXPECT_EQ(okunan.govde, "PDF");
  EXPECT_NE(okunan.basliklar.find("application/octet-stream"), std::string::npos);
  // Reading at the end gives an empty answer that says so, and the connection ends.
  auto sonda = p.komut("kaynak_oku", {{"kimlik", "is-1"}, {"baslangic", 9}, {"uzunluk", 3}});
  EXPECT_EQ(sonda.durum, 200);
  EXPECT_NE(sonda.basliklar.find("Content-Length: 0\r\n"), std::string::npos) << sonda.basliklar;
  EXPECT_EQ(sonda.govde, "");
  EXPECT_EQ(p.komut("kaynak_boyut", {{"kimlik", "is-1"}}).json(), 9);
  // An unknown upload gives a size of null rather than an error.
  EXPECT_EQ(p.komut("kaynak_boyut", {{"kimlik", "hic"}}).json(), nullptr);
  // The copy is stored as kaynak-is-2.pdf with the same 9 bytes, which shows that files are named
  // kaynak-<kimlik>.pdf.
  EXPECT_EQ(p.komut("kaynak_kopyala", {{"kaynak", "is-1"}, {"hedef", "is-2"}}).json(), nullptr);
  EXPECT_EQ(dosya_oku(veri / "kaynaklar" / "kaynak-is-2.pdf"), "%PDF-1.7\n");
  EXPECT_EQ(p.komut("kaynak_sil", {{"kimlik", "is-2"}}).json(), nullptr);
  EXPECT_FALSE(fs::exists(veri / "kaynaklar" / "kaynak-is-2.pdf"));

  // A buffer size of 0 is refused, and 33554432 (2^25) is accepted.
  EXPECT_EQ(hata(p.komut("kaynak_tampon_ac", {{"boy", 0}})), "Geçersiz tampon boyu.");
  EXPECT_EQ(p.komut("kaynak_tampon_ac", {{"boy", 33554432}}).json(), nullptr);
  // This failure is reported as the bare code TAMPON_YOK, not as a sentence.
  EXPECT_EQ(hata(p.komut("kaynak_yaz_tampon", {{"tampon", 1}, {"kimlik", "a"}, {"konum", 0}, {"uzunluk", 1}})),
            "TAMPON_YOK");
}

// Save-dialog answers are queued in baslat and used one per dialog, in order. The first cancels,
// the second gives the target path, and the third points into a folder that does not exist.
TEST_F(ProgramTesti, DisaKaydetKayitDiyaloguyla) {
  fs::path hedef = klasor / "cikti.pdf";
  // The target already holds "eski", so reading back the PDF bytes proves it was overwritten.
  dosya_yaz(hedef, "eski");
  auto p = baslat(json::array({{{"tur", "kaydet"}, {"iptal", true}},
                               {{"tur", "kaydet"}, {"yol", hedef.string()}},
                               {{"tur", "kaydet"}, {"yol", (klasor / "olmayan" / "x.pdf").string()}}}));
  p.ham_komut("kaynak_yaz", "%PDF-1.4 govde", "x-kimlik: is\r\nx-konum: 0\r\n");
  p.komut("kaynak_bitir", {{"kimlik", "is"}, {"boyut", 14}});

  // An unknown job fails before any dialog answer is used, because the next call still receives
  // the first queued answer, the cancel.
  EXPECT_EQ(hata(p.komut("kaynak_disa_kaydet", {{"kimlik", "yok"}, {"ad", "a"}})), "Bu işin PDF'i diskte bulunamadı.");
  const json vazgecildi = {{"saved", false}}, kaydedildi = {{"saved", true}};
  // Cancelling gives saved false. The log line checked below shows that the suggested name had ':'
  // and '/' turned into '-', so "Broşür: 2024/5.pdf" became "Broşür- 2024-5.pdf".
  EXPECT_EQ(p.komut("kaynak_disa_kaydet", {{"kimlik", "is"}, {"ad", "Broşür: 2024/5.pdf"}}).json(), vazgecildi);
  // A name of only spaces falls back to the default suggestion seen in the second log line, and
  // this time the second queued answer saves.
  EXPECT_EQ(p.komut("kaynak_disa_kaydet", {{"kimlik", "is"}, {"ad", "  "}}).json(), kaydedildi);
  EXPECT_EQ(dosya_oku(hedef), "%PDF-1.4 govde");
  // The third queued answer points into a missing folder, and the call fails with a write error.
  auto basarisiz = p.komut("kaynak_disa_kaydet", {{"kimlik", "is"}, {"ad", "x"}});
  EXPECT_EQ(hata(basarisiz), "Dosya yazılamadı: PDF dosyası bulunamadı. İşi silip PDF'i yeniden ekle.");
  // Once the queue is empty, a further call reports that there is no next test answer.
  EXPECT_EQ(hata(p.komut("kaynak_disa_kaydet", {{"kimlik", "is"}, {"ad", "x"}})),
            "Kayıt yeri kullanılamıyor: sıradaki deneme yanıtı yok");

  std::string g = dosya_oku(gunluk);
  EXPECT_NE(g.find("diyalog kaydet Broşür- 2024-5.pdf [PDF]"), std::string::npos) << g;
  EXPECT_NE(g.find("diyalog kaydet kolvex.pdf [PDF]"), std::string::npos) << g;
  // Nothing is left beside the target, whatever happened.
  std::size_t dosyalar = 0;
  // Counts entries in the target's folder whose names begin with a dot. The bool from starts_with
  // adds 0 or 1 for each entry.
  for (const auto& e : fs::directory_iterator(klasor.yol())) dosyalar += e.path().filename().string().starts_with(".");
  EXPECT_EQ(dosyalar, 0u);
}

// An output session: iskeletli_basla opens it over uploaded sources, chunks are appended by
// offset, and iskeletli_iptal removes it.
TEST_F(ProgramTesti, OturumParcalariVeIptal) {
  auto p = baslat();
  p.ham_komut("kaynak_yaz", "%PDF-", "x-kimlik: is\r\nx-konum: 0\r\n");
  p.komut("kaynak_bitir", {{"kimlik", "is"}, {"boyut", 5}});
  // amac must be a recognised save kind. "yaz" is refused, while "disa" is accepted and returns
  // the session id as a JSON string.
  EXPECT_EQ(hata(p.komut("iskeletli_basla", {{"kaynaklar", {"is"}}, {"amac", "yaz"}})), "Geçersiz kayıt türü.");
  std::string oturum = p.komut("iskeletli_basla", {{"kaynaklar", {"is"}}, {"amac", "disa"}}).json();
  auto parca = [&](std::string_view govde, std::string konum) {
    return p.ham_komut("iskeletli_parca", govde, "x-oturum: " + oturum + "\r\nx-konum: " + konum + "\r\n");
  };
  // The answer is the output size after the chunk: 9 bytes at offset 0 give 9.
  EXPECT_EQ(parca("%PDF-1.7\n", "0").json(), 9);
  // A chunk at an offset already written is refused. The next one at 9 is accepted and brings the
  // size to 9 + 6 = 15.
  EXPECT_EQ(hata(parca("%PDF-1.7\n", "0")), "PDF hazırlanırken sıra bozuldu; yeniden dışa aktar.");
  EXPECT_EQ(parca("%%EOF\n", "9").json(), 15);
  EXPECT_EQ(hata(p.ham_komut("iskeletli_parca", "x", "x-oturum: yok\r\nx-konum: 0\r\n")),
            "Kayıt oturumu bulunamadı; yeniden dışa aktar.");
  // A missing x-konum is refused with the same message that kaynak_yaz uses.
  EXPECT_EQ(hata(p.ham_komut("iskeletli_parca", "x", "x-oturum: " + oturum + "\r\n")), "Geçersiz yazım konumu.");
  // While the session lives, its output sits at <veri>/iskeletli/<oturum>.cikti.
  EXPECT_TRUE(fs::exists(veri / "iskeletli" / (oturum + ".cikti")));

  // Cancelling deletes the output and forgets the session, so a second cancel reports the session
  // as not found.
  EXPECT_EQ(p.komut("iskeletli_iptal", {{"oturum", oturum}}).json(), nullptr);
  EXPECT_FALSE(fs::exists(veri / "iskeletli" / (oturum + ".cikti")));
  EXPECT_EQ(hata(p.komut("iskeletli_iptal", {{"oturum", oturum}})), "Kayıt oturumu bulunamadı; yeniden dışa aktar.");
}

// The keyed event stream answers 200 as text/event-stream, and its first event is hazir with null
// data.
TEST_F(ProgramTesti, OlayAkisiHazirIleAcilir) {
  auto p = baslat();
  auto c = p.ham("GET /olaylar HTTP/1.1\r\nHost: " + p.konak() + "\r\nx-anahtar: " + p.anahtar() + "\r\n\r\n",
                 "event: hazir\ndata: null\n\n");
  EXPECT_EQ(c.durum, 200);
  EXPECT_NE(c.basliklar.find("text/event-stream"), std::string::npos);
  EXPECT_NE(c.govde.find("event: hazir\ndata: null\n\n"), std::string::npos);
}

// A body nested 50,000 arrays deep is refused with 400 and a message naming the 512-level limit.
TEST_F(ProgramTesti, DerinJsonGovdesiReddedilir) {
  auto p = baslat();
  const int n = 50000;
  // n opening brackets followed by n closing ones form a valid value, and it sits under the deger
  // key.
  std::string derin = R"({"anahtar":"kolvex-a","deger":)" + std::string(n, '[') + std::string(n, ']') + "}";
  auto c = p.ham("POST /komut/deger_yaz HTTP/1.1\r\nHost: " + p.konak() + "\r\nx-anahtar: " + p.anahtar() +
                 "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                 std::to_string(derin.size()) + "\r\n\r\n" + derin);
  EXPECT_EQ(c.durum, 400);
  EXPECT_EQ(hata(c), "İstek okunamadı: veri 512 düzeyden derin iç içe geçmiş.");
  // Nesting up to the limit is kept and read back.
  json sinirda = json::array();
  // Starting from one empty array and wrapping it 510 times gives 511 levels. The enclosing
  // argument object adds one more, reaching exactly 512 in the request.
  for (int i = 1; i < 511; ++i) sinirda = json::array({sinirda});
  EXPECT_EQ(p.komut("deger_yaz", {{"anahtar", "kolvex-a"}, {"deger", sinirda}}).durum, 200);
  EXPECT_EQ(p.komut("deger_oku", {{"anahtar", "kolvex-a"}}).json(), sinirda);
}

// A POST with neither a body nor a length is answered at once, not after the read timeout.
TEST_F(ProgramTesti, UzunluksuzPostHemenCevaplanir) {
  auto p = baslat();
  auto c = p.ham("POST /komut/kaynak_depo_bilgi HTTP/1.1\r\nHost: " + p.konak() + "\r\nx-anahtar: " + p.anahtar() +
                 "\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(c.durum, 200);
  EXPECT_EQ(c.json()["surum"], 1);
}

// Connections that begin a request head and trickle it one byte at a time hold a worker only for
// a short while: each is closed once its head is late, and a keyed command sent while more of them
// are open than there are workers is answered.
TEST_F(ProgramTesti, YavasBasliklarKomutlariDurdurmaz) {
  auto p = baslat();
  std::vector<int> yavaslar;
  // Each connection sends only the request line, so its head stays unfinished.
  for (int i = 0; i < 70; ++i) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_port = htons(static_cast<uint16_t>(p.port()));
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(s, reinterpret_cast<sockaddr*>(&adres), sizeof adres), 0);
    // 17 is the length of "POST / HTTP/1.1" plus its CRLF.
    ASSERT_EQ(send(s, "POST / HTTP/1.1\r\n", 17, MSG_NOSIGNAL), 17);
    yavaslar.push_back(s);
  }
  std::atomic<bool> bitti = false;
  // Every 200 ms each socket gets one more byte of "X-a: b\r\n", cycling through its 8 characters,
  // so the heads keep growing but never end. MSG_DONTWAIT keeps a full or closed socket from
  // blocking the thread, and MSG_NOSIGNAL avoids SIGPIPE once the server has closed.
  std::thread damlatici([&] {
    for (std::size_t i = 0; !bitti; ++i) {
      for (int s : yavaslar) (void)send(s, &"X-a: b\r\n"[i % 8], 1, MSG_NOSIGNAL | MSG_DONTWAIT);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
  });
  // How soon depends on the machine; that the answer comes is what counts.
  p.sessizlik_siniri(120'000);
  auto c = p.komut("kaynak_depo_bilgi", nullptr);
  EXPECT_EQ(c.durum, 200);
  EXPECT_EQ(c.json()["surum"], 1);
  bitti = true;
  damlatici.join();
  int kapanan = 0;
  for (int s : yavaslar) {
    char tampon[512];
    // Drains whatever the server sent until recv reports end of stream (0) or an error (-1). If
    // poll waits 120 s with nothing, n stays positive and that socket is not counted.
    pollfd bekle{s, POLLIN, 0};
    ssize_t n = 1;
    while (n > 0 && poll(&bekle, 1, 120'000) > 0) n = recv(s, tampon, sizeof tampon, 0);
    kapanan += n <= 0;
    close(s);
  }
  // Every one of the 70 slow connections must have been closed by the server.
  EXPECT_EQ(kapanan, 70);
}

// Requests that arrive together in one write on a kept-alive connection are each answered.
TEST_F(ProgramTesti, BirYazimdakiIsteklerinHepsiCevaplanir) {
  auto p = baslat();
  auto istek = [&](std::string_view baglanti) {
    return "POST /komut/kaynak_depo_bilgi HTTP/1.1\r\nHost: " + p.konak() + "\r\nx-anahtar: " + p.anahtar() +
           "\r\nContent-Length: 0\r\nConnection: " + std::string(baglanti) + "\r\n\r\n";
  };
  // Three requests go out in one write. Only the last asks for close, so the connection ends after
  // the third answer.
  auto c = p.ham(istek("keep-alive") + istek("keep-alive") + istek("close"));
  // Head and body are joined again so that the search for status lines covers the whole reply.
  std::string tum = c.basliklar + "\r\n\r\n" + c.govde;
  std::size_t adet = 0;
  // Each search restarts one character past the previous match, so overlapping matches cannot be
  // counted twice.
  for (auto i = tum.find("HTTP/1.1 200 OK"); i != std::string::npos; i = tum.find("HTTP/1.1 200 OK", i + 1)) ++adet;
  EXPECT_EQ(adet, 3u) << tum;
}

TEST_F(ProgramTesti, SinyalleTemizDurur) {
  // Each signal gets a fresh program, which must answer once and then end by a normal exit with
  // status 0 rather than be killed by the signal.
  for (int sinyal : {SIGTERM, SIGINT}) {
    auto p = baslat();
    EXPECT_EQ(p.komut("kaynak_depo_bilgi", nullptr).durum, 200);
    // durdur returns the wait status, which the WIF macros below decode.
    int durum = p.durdur(sinyal);
    EXPECT_TRUE(WIFEXITED(durum)) << strsignal(sinyal) << ": ended by signal "
                                  << (WIFSIGNALED(durum) ? WTERMSIG(durum) : 0);
    EXPECT_EQ(WIFEXITED(durum) ? WEXITSTATUS(durum) : -1, 0) << strsignal(sinyal);
  }
}

// In-progress uploads are checked at start by age: the one written 25 hours ago is removed and the
// one written 23 hours ago is kept, so the cutoff lies between them.
TEST_F(ProgramTesti, AcilistaEskiYarimYuklemelerSilinir) {
  fs::create_directories(veri / "kaynaklar");
  auto simdi = fs::file_time_type::clock::now();
  dosya_yaz(veri / "kaynaklar" / "kaynak-eski.pdf.yaziliyor", "x");
  fs::last_write_time(veri / "kaynaklar" / "kaynak-eski.pdf.yaziliyor", simdi - std::chrono::hours(25));
  dosya_yaz(veri / "kaynaklar" / "kaynak-genc.pdf.yaziliyor", "x");
  fs::last_write_time(veri / "kaynaklar" / "kaynak-genc.pdf.yaziliyor", simdi - std::chrono::hours(23));
  auto p = baslat();
  EXPECT_FALSE(fs::exists(veri / "kaynaklar" / "kaynak-eski.pdf.yaziliyor"));
  EXPECT_TRUE(fs::exists(veri / "kaynaklar" / "kaynak-genc.pdf.yaziliyor"));
}

TEST_F(ProgramTesti, BozukVeritabaniKenaraAlinincaDepodakiPdflerKalir) {
  fs::create_directories(veri / "kaynaklar");
  // The file starts with a database header but is filler after it, so it cannot be opened as a
  // database.
  dosya_yaz(veri / "kolvex.db", "SQLite format 3" + std::string(4096, '\x7f'));
  // The stored PDFs are dated 72 hours back, older than the 25 hours that was enough to remove an
  // in-progress upload, and they must still survive.
  auto eski = fs::file_time_type::clock::now() - std::chrono::hours(72);
  for (const char* ad : {"kaynak-is-1.pdf", "kaynak-is-2.pdf"}) {
    dosya_yaz(veri / "kaynaklar" / ad, "%PDF-1.7 ...");
    fs::last_write_time(veri / "kaynaklar" / ad, eski);
  }
  auto p = baslat();
  EXPECT_EQ(p.komut("deger_oku", {{"anahtar", "kolvex-a"}}).durum, 200) << "the fresh database is open";
  EXPECT_TRUE(fs::exists(veri / "kaynaklar" / "kaynak-is-1.pdf"));
  EXPECT_TRUE(fs::exists(veri / "kaynaklar" / "kaynak-is-2.pdf"));
}

}  // namespace
}  // namespace kolvex::app
