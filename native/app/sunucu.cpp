/*
 * Serves the application over HTTP on 127.0.0.1. A pre-routing gate checks Host, Origin and, for
 * command and event paths, the access key before any handler runs. POST /komut/<name> reads a
 * bounded body and runs the named command; GET /olaylar streams server-sent events; any other GET
 * serves a bundled asset. Calls go construct, baglan, hizmet_et, then durdur; the Host and Origin
 * checks use the port set by baglan.
 */
#include "app/sunucu.h"

#include <sys/random.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>

#include "app/ham_baslikli_sunucu.h"

#include "app/basliklar.h"
#include "app/dagitim.h"
#include "app/uygulama.h"
#include "app/varliklar.h"

namespace kolvex::app {

// Sent with every asset response.
const char* const kIcerikGuvenligi =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data: blob:; font-src 'self' data: blob:; worker-src 'self' blob:; "
    "connect-src 'self' blob: data:";

namespace {

constexpr auto kCanliTut = std::chrono::seconds(15);
constexpr const char* kKomutYolu = "/komut/";
constexpr std::string_view kHazir = "event: hazir\ndata: null\n\n";

// Unequal lengths return at once; otherwise every byte pair is combined before deciding, so the
// time taken does not depend on where the first difference is.
bool esit_sabit_sure(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char fark = 0;
  for (std::size_t i = 0; i < a.size(); ++i) fark |= static_cast<unsigned char>(a[i] ^ b[i]);
  return fark == 0;
}

// An empty body is sent as plain content; a body with content goes through a provider that writes
// at most what remains from `konum` on each call.
void yaz(httplib::Response& res, const Cevap& c) {
  res.status = c.durum;
  auto govde = c.govde;
  // The library streams a provider of no length until the peer leaves: an empty answer is plain.
  if (govde->empty()) return res.set_content(std::string(), c.icerikTuru);
  res.set_content_provider(govde->size(), c.icerikTuru,
                           [govde](std::size_t konum, std::size_t uzunluk, httplib::DataSink& sink) {
                             return sink.write(govde->data() + konum, std::min(uzunluk, govde->size() - konum));
                           });
}

std::string kucuk_harf(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

}  // namespace

// 32 random bytes, written as 64 lowercase hex digits; getrandom may return fewer bytes than
// asked, so the loop continues until all are filled.
std::string yeni_anahtar() {
  unsigned char bayt[32];
  std::size_t alinan = 0;
  while (alinan < sizeof bayt) {
    ssize_t n = getrandom(bayt + alinan, sizeof bayt - alinan, 0);
    if (n > 0) alinan += static_cast<std::size_t>(n);
  }
  static const char* rakam = "0123456789abcdef";
  std::string s;
  for (unsigned char b : bayt) {
    s += rakam[b >> 4];
    s += rakam[b & 15];
  }
  return s;
}

struct Sunucu::Ic {
  Uygulama& uygulama;
  std::string anahtar;
  HamBaslikliSunucu http;
  int port = 0;

  // Only the loopback address or localhost with this server's own port passes.
  bool kendi_konagi(const std::string& konak) const {
    return konak == "127.0.0.1:" + std::to_string(port) || konak == "localhost:" + std::to_string(port);
  }
  bool kendi_kokeni(const std::string& koken) const {
    return koken == "http://127.0.0.1:" + std::to_string(port) || koken == "http://localhost:" + std::to_string(port);
  }

  void gunluk(const httplib::Request& req, int durum) {
    uygulama.gunluk(req.method + " " + req.path + " " + std::to_string(durum));
  }

  // Host and Origin for every request; the key for commands and events.
  httplib::Server::HandlerResponse kapi(const httplib::Request& req, httplib::Response& res) {
    if (!kendi_konagi(req.get_header_value("Host"))) {
      yaz(res, hata_cevabi(403, "İstek bu programa yönelik değil."));
    } else if (req.has_header("Origin") && !kendi_kokeni(req.get_header_value("Origin"))) {
      // Refused with an empty body, so another site's page gets nothing back.
      res.status = 403;  // another site's page: nothing to read
    } else if ((req.path.starts_with(kKomutYolu) || req.path == "/olaylar") &&
               !esit_sabit_sure(req.get_header_value("x-anahtar"), anahtar)) {
      yaz(res, hata_cevabi(401, "Erişim anahtarı geçersiz."));
    } else {
      return httplib::Server::HandlerResponse::Unhandled;
    }
    res.set_header("Connection", "close");
    gunluk(req, res.status);
    return httplib::Server::HandlerResponse::Handled;
  }

  void komut(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& okuyucu) {
    // The command name is everything after "/komut/".
    std::string ad = req.path.substr(std::char_traits<char>::length(kKomutYolu));
    const Komut* k = komut_bul(ad);
    if (!k) {
      yaz(res, hata_cevabi(404, bilinmeyen_komut(ad)));
      res.set_header("Connection", "close");
      return gunluk(req, 404);
    }
    bool json = req.get_header_value("Content-Type").starts_with("application/json");
    // JSON bodies get the smaller of the command's limit and the general JSON limit, plus the JSON
    // wording for the refusal.
    std::size_t sinir = json ? std::min(k->enCokGovde, kJsonGovdeSiniri) : k->enCokGovde;
    std::string_view buyuk = json ? kBuyukGovde : k->buyukMesaj;
    // An announced length over the limit is refused before anything is kept; stopping the read
    // also ends the connection, so the rest of such a body is never waited for.
    auto uzunluk = sayi_coz(req.get_header_value("Content-Length"));
    bool asti = uzunluk && *uzunluk > sinir;
    std::string govde;
    if (uzunluk && !asti) govde.reserve(static_cast<std::size_t>(*uzunluk));
    okuyucu([&](const char* veri, std::size_t n) {
      // Returning false stops the read once the body would pass the limit, even when no length was
      // announced.
      if (asti || govde.size() + n > sinir) {
        asti = true;
        return false;
      }
      govde.append(veri, n);
      return true;
    });
    if (asti) {
      yaz(res, hata_cevabi(413, buyuk));
      res.set_header("Connection", "close");
      return gunluk(req, 413);
    }
    std::vector<std::pair<std::string, std::string>> basliklar;
    for (const auto& [ad2, deger] : req.headers) {
      // Only headers starting with "x-" are passed to the command, with names lowercased.
      if (ad2.size() > 2 && (ad2[0] == 'x' || ad2[0] == 'X') && ad2[1] == '-')
        basliklar.emplace_back(kucuk_harf(ad2), deger);
    }
    Cevap c = komutu_calistir(uygulama, *k, json, std::move(govde), std::move(basliklar));
    yaz(res, c);
    gunluk(req, c.durum);
  }

  void olaylar(const httplib::Request& req, httplib::Response& res) {
    // Each stream holds its own subscription; the release callback hands it back when the stream
    // ends.
    auto abone = uygulama.olaylar.abone_ol();
    res.set_header("Cache-Control", "no-store");
    res.set_chunked_content_provider(
        "text/event-stream",
        [abone](std::size_t konum, httplib::DataSink& sink) {
          // The first event of every stream tells the page that events flow from now on.
          if (konum == 0) return sink.write(kHazir.data(), kHazir.size());
          // Waits up to 15 s. With no event, a ":" comment line is sent to keep the connection
          // alive; a closed subscription ends the stream.
          auto olay = abone->bekle(std::chrono::duration_cast<std::chrono::milliseconds>(kCanliTut));
          if (abone->kapali()) return false;
          std::string metin = olay ? "event: " + olay->ad + "\ndata: " + olay->veri.dump() + "\n\n" : ":\n\n";
          return sink.write(metin.data(), metin.size());
        },
        [this, abone](bool) { uygulama.olaylar.birak(abone); });
    gunluk(req, 200);
  }

  void varlik(const httplib::Request& req, httplib::Response& res) {
    // The asset is looked up by the path without its leading slash; unknown paths get 404.
    std::string yol = req.path.substr(1);
    const Varlik* v = varlik_bul(yol);
    if (!v) {
      res.status = 404;
      return;
    }
    res.set_header("Content-Security-Policy", kIcerikGuvenligi);
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Cache-Control", "no-cache");
    res.set_content(v->icerik.data(), v->icerik.size(), std::string(icerik_turu(v->yol)));
  }
};

Sunucu::Sunucu(Uygulama& uygulama, std::string anahtar) : ic_(new Ic{uygulama, std::move(anahtar), {}, 0}) {
  auto& http = ic_->http;
  // Up to 64 worker threads, so long-lived event streams do not take every thread.
  http.new_task_queue = [] { return new httplib::ThreadPool(64); };
  http.set_tcp_nodelay(true);
  // Every request goes through the gate before routing.
  http.set_pre_routing_handler([this](const auto& req, auto& res) { return ic_->kapi(req, res); });
  http.Post(R"(/komut/[^/]*)", [this](const httplib::Request& req, httplib::Response& res,
                                      const httplib::ContentReader& okuyucu) { ic_->komut(req, res, okuyucu); });
  http.Get("/olaylar", [this](const auto& req, auto& res) { ic_->olaylar(req, res); });
  http.Get(R"(/.*)", [this](const auto& req, auto& res) { ic_->varlik(req, res); });
}

Sunucu::~Sunucu() = default;

common::Sonuc<int> Sunucu::baglan(int port) {
  // Port 0 lets the system choose a free port, and the chosen one is returned; binding always uses
  // 127.0.0.1.
  int p = port == 0 ? ic_->http.bind_to_any_port("127.0.0.1") : (ic_->http.bind_to_port("127.0.0.1", port) ? port : -1);
  if (p <= 0) return common::Basarisiz{"127.0.0.1:" + std::to_string(port) + " dinlenemedi"};
  ic_->port = p;
  return p;
}

// Blocks until the server stops; baglan must have succeeded first.
void Sunucu::hizmet_et() { ic_->http.listen_after_bind(); }

void Sunucu::durdur() {
  // The event hub is closed before the server stops, so each open stream's next kapali() check
  // ends it.
  ic_->uygulama.olaylar.kapat();
  ic_->http.stop();
}

bool Sunucu::dinliyor() const { return ic_->http.is_running(); }

int Sunucu::port() const { return ic_->port; }

std::string Sunucu::adres() const { return "http://127.0.0.1:" + std::to_string(ic_->port) + "/"; }

}  // namespace kolvex::app
