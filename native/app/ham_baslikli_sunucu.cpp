#include "app/ham_baslikli_sunucu.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kolvex::app {

namespace {

constexpr int kOkumaSuresiMs = 300'000;
// From the first byte of a request to the end of its head, however slowly it trickles in: a
// connection that never finishes its head holds a worker no longer than this.
constexpr auto kBaslikSuresi = std::chrono::seconds(3);
constexpr int kYazmaSuresiMs = 300'000;
constexpr int kBostaBeklemeMs = 5'000;
constexpr std::size_t kEnCokIstek = 1000;  // requests on one connection

bool hazir(int soket, short olay, int sureMs) {
  pollfd p{soket, olay, 0};
  int n;
  do {
    n = ::poll(&p, 1, sureMs);
  } while (n < 0 && errno == EINTR);
  return n > 0;
}

// The socket as the library's stream, keeping every byte read until the end of the headers.
class KaydedenAkis final : public httplib::Stream {
 public:
  explicit KaydedenAkis(int soket) : soket_(soket) {}

  bool is_readable() const override {
    if (bas_ < son_) return true;
    if (baslikBitti_ || kayit_.empty()) return hazir(soket_, POLLIN, kOkumaSuresiMs);
    auto kalan = std::chrono::duration_cast<std::chrono::milliseconds>(baslikSonu_ - std::chrono::steady_clock::now());
    return kalan.count() > 0 &&
           hazir(soket_, POLLIN, static_cast<int>(std::min<std::int64_t>(kalan.count(), kOkumaSuresiMs)));
  }
  bool is_writable() const override { return hazir(soket_, POLLOUT, kYazmaSuresiMs); }

  // The library asks for a head byte by byte and for a body a few KiB at a time; the socket is
  // read in large pieces and handed out from memory.
  ssize_t read(char* hedef, size_t boy) override {
    if (bas_ == son_) {
      if (!is_readable()) return -1;
      ssize_t n;
      do {
        n = ::recv(soket_, tampon_.data(), tampon_.size(), 0);
      } while (n < 0 && errno == EINTR);
      if (n <= 0) return n;
      bas_ = 0;
      son_ = static_cast<std::size_t>(n);
    }
    std::size_t n = std::min(boy, son_ - bas_);
    std::copy_n(tampon_.data() + bas_, n, hedef);
    bas_ += n;
    if (!baslikBitti_) {
      if (kayit_.empty()) baslikSonu_ = std::chrono::steady_clock::now() + kBaslikSuresi;
      kayit_.append(hedef, n);
      baslikBitti_ = kayit_.find("\r\n\r\n") != std::string::npos;
    }
    return static_cast<ssize_t>(n);
  }

  // Bytes of a next request already read from the socket.
  bool bekleyen_var() const { return bas_ < son_; }

  ssize_t write(const char* kaynak, size_t boy) override {
    if (!is_writable()) return -1;
    if (!cevapBasligiBitti_) {
      cevapBasligi_.append(kaynak, boy);
      cevapBasligiBitti_ = cevapBasligi_.find("\r\n\r\n") != std::string::npos;
    }
    ssize_t n;
    do {
      n = ::send(soket_, kaynak, boy, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    return n;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 0;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 0;
  }
  socket_t socket() const override { return soket_; }

  // Replaces the parsed x-… headers by their values as received.
  void ham_degerleri_koy(httplib::Request& istek) const {
    std::string_view blok(kayit_);
    blok = blok.substr(0, blok.find("\r\n\r\n"));
    for (auto it = istek.headers.begin(); it != istek.headers.end();) {
      bool x = it->first.size() > 2 && (it->first[0] | 0x20) == 'x' && it->first[1] == '-';
      it = x ? istek.headers.erase(it) : std::next(it);
    }
    for (std::size_t satirBasi = blok.find("\r\n"); satirBasi != std::string_view::npos;) {
      satirBasi += 2;
      std::size_t son = blok.find("\r\n", satirBasi);
      std::string_view satir = blok.substr(satirBasi, son == std::string_view::npos ? son : son - satirBasi);
      satirBasi = son;
      auto iki = satir.find(':');
      if (iki == std::string_view::npos || iki < 3 || (satir[0] | 0x20) != 'x' || satir[1] != '-') continue;
      std::string_view deger = satir.substr(iki + 1);
      while (!deger.empty() && (deger.front() == ' ' || deger.front() == '\t')) deger.remove_prefix(1);
      while (!deger.empty() && (deger.back() == ' ' || deger.back() == '\t')) deger.remove_suffix(1);
      istek.headers.emplace(std::string(satir.substr(0, iki)), std::string(deger));
    }
  }

  // A request with neither a length nor chunks has no body (as HTTP/1.1 reads requests); the
  // library would wait for the connection to end instead.
  static void govdesizse_bos(httplib::Request& istek) {
    if (!istek.has_header("Content-Length") && !istek.has_header("Transfer-Encoding"))
      istek.headers.emplace("Content-Length", "0");
  }

  // A response that says "Connection: close" ends the connection after it is sent, and so does a
  // request whose head never arrived whole (late or malformed): a connection that trickles bytes
  // would otherwise start a new head, and a new deadline, with every line.
  bool kapatilacak() const {
    return !baslikBitti_ || cevapBasligi_.find("\r\nConnection: close\r\n") != std::string::npos;
  }

  void yeni_istek() {
    kayit_.clear();
    baslikBitti_ = false;
    cevapBasligi_.clear();
    cevapBasligiBitti_ = false;
  }

 private:
  int soket_;
  std::vector<char> tampon_ = std::vector<char>(256 * 1024);
  std::size_t bas_ = 0, son_ = 0;
  std::string kayit_;
  bool baslikBitti_ = false;
  std::chrono::steady_clock::time_point baslikSonu_;
  std::string cevapBasligi_;
  bool cevapBasligiBitti_ = false;
};

}  // namespace

bool HamBaslikliSunucu::process_and_close_socket(socket_t soket) {
  KaydedenAkis akis(soket);
  bool sonuc = true;
  for (std::size_t kalan = kEnCokIstek; kalan > 0 && is_running(); --kalan) {
    if (!akis.bekleyen_var() && !hazir(soket, POLLIN, kBostaBeklemeMs)) break;
    akis.yeni_istek();
    bool kapandi = false;
    sonuc = process_request(akis, kalan == 1, kapandi, [&](httplib::Request& istek) {
      akis.ham_degerleri_koy(istek);
      KaydedenAkis::govdesizse_bos(istek);
    });
    if (!sonuc || kapandi || akis.kapatilacak()) break;
  }
  ::shutdown(soket, SHUT_RDWR);
  ::close(soket);
  return sonuc;
}

}  // namespace kolvex::app
