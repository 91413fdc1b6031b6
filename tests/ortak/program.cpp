/*
 * Starts the program as a child with fork and execv, with its standard output on a pipe. The first
 * line read must be a loopback address carrying a port and a 64-digit hex key, and both are kept.
 * ham opens a new TCP connection per call, sends the bytes, and gathers the reply until the server
 * closes it, a marker arrives or a silence passes. komut and ham_komut build POST requests that
 * carry the key in x-anahtar. The destructor sends SIGTERM and reaps the child.
 */
#include "ortak/program.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <stdexcept>

namespace kolvex::deneme {

Program::Program(const std::filesystem::path& veri, std::vector<std::string> ekSecenekler) {
  int boru[2];
  if (pipe(boru) != 0) throw std::runtime_error("pipe");
  pid_ = fork();
  if (pid_ == 0) {
    // Only standard output goes to the pipe; the child's standard error stays the test's.
    dup2(boru[1], STDOUT_FILENO);
    close(boru[0]);
    close(boru[1]);
    std::vector<std::string> argumanlar = {KOLVEX_PROGRAMI, "--sunucu", "--veri", veri.string()};
    argumanlar.insert(argumanlar.end(), ekSecenekler.begin(), ekSecenekler.end());
    std::vector<char*> argv;
    for (auto& a : argumanlar) argv.push_back(a.data());
    argv.push_back(nullptr);
    // execv does not search PATH, so KOLVEX_PROGRAMI must be a path. If exec fails, _exit(127)
    // ends the child without running the test's handlers, and the parent then reads an empty line
    // and throws.
    execv(argv[0], argv.data());
    _exit(127);
  }
  // With its own write end closed, the parent's read ends at end of file if the child dies before
  // printing a line.
  close(boru[1]);
  std::string satir;
  char c;
  while (read(boru[0], &c, 1) == 1 && c != '\n') satir += c;
  close(boru[0]);
  std::smatch m;
  static const std::regex bicim(R"(^http://127\.0\.0\.1:(\d+)/#anahtar=([0-9a-f]{64})$)");
  if (!std::regex_match(satir, m, bicim)) throw std::runtime_error("beklenmeyen adres satırı: " + satir);
  port_ = std::stoi(m[1]);
  anahtar_ = m[2];
}

int Program::durdur(int sinyal) {
  int durum = -1;
  if (pid_ > 0) {
    kill(pid_, sinyal);
    waitpid(pid_, &durum, 0);
    // Clearing pid_ makes a second durdur, and the destructor after it, do nothing and return -1.
    pid_ = -1;
  }
  return durum;
}

Program::~Program() { durdur(SIGTERM); }

HttpCevap Program::ham(std::string_view istek, std::string_view bitis, std::string_view ara,
                       const std::function<void()>& arada) const {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in adres{};
  adres.sin_family = AF_INET;
  adres.sin_port = htons(static_cast<uint16_t>(port_));
  adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(s, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0) throw std::runtime_error("connect");
  std::size_t gonderilen = 0;
  while (gonderilen < istek.size()) {
    // MSG_NOSIGNAL turns a send on a closed connection into an error return instead of a SIGPIPE
    // that would end the test.
    ssize_t n = send(s, istek.data() + gonderilen, istek.size() - gonderilen, MSG_NOSIGNAL);
    if (n <= 0) break;  // the server may refuse before the body is through
    gonderilen += static_cast<std::size_t>(n);
  }
  std::string cevap;
  std::function<void()> bekleyen = arada;
  char tampon[65536];
  pollfd bekle{s, POLLIN, 0};
  // The timeout restarts with each chunk, so sessizlikMs_ bounds the gap between chunks, not the
  // total time. A timeout or poll error ends reading.
  while (poll(&bekle, 1, sessizlikMs_) > 0) {
    ssize_t n = recv(s, tampon, sizeof tampon, 0);
    if (n <= 0) break;
    cevap.append(tampon, static_cast<std::size_t>(n));
    // std::exchange empties bekleyen before the call, so arada runs at most once even if ara shows
    // up again. The whole reply is searched each time, so a marker split across chunks is still
    // found.
    if (bekleyen && !ara.empty() && cevap.find(ara) != std::string::npos) std::exchange(bekleyen, {})();
    if (!bitis.empty() && cevap.find(bitis) != std::string::npos) break;
  }
  close(s);

  HttpCevap c;
  auto ayrim = cevap.find("\r\n\r\n");
  // A reply shorter than 12 bytes or without a blank line after the headers gives durum 0 and
  // empty parts.
  if (cevap.size() < 12 || ayrim == std::string::npos) return c;
  // The status is taken from bytes 9 to 11: "HTTP/1.1 200 OK" gives 200.
  c.durum = std::stoi(cevap.substr(9, 3));
  c.basliklar = cevap.substr(0, ayrim);
  c.govde = cevap.substr(ayrim + 4);
  return c;
}

HttpCevap Program::komut(std::string_view ad, const nlohmann::json& arguman) const {
  // A null argument sends an empty body with Content-Length 0.
  std::string govde = arguman.is_null() ? "" : arguman.dump();
  return ham("POST /komut/" + std::string(ad) + " HTTP/1.1\r\nHost: " + konak() + "\r\nx-anahtar: " + anahtar_ +
             "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
             std::to_string(govde.size()) + "\r\n\r\n" + govde);
}

HttpCevap Program::ham_komut(std::string_view ad, std::string_view govde, std::string_view basliklar) const {
  // basliklar goes in as it stands before Content-Length, so each line in it must end with \r\n.
  return ham("POST /komut/" + std::string(ad) + " HTTP/1.1\r\nHost: " + konak() + "\r\nx-anahtar: " + anahtar_ +
             "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n" + std::string(basliklar) +
             "Content-Length: " + std::to_string(govde.size()) + "\r\n\r\n" + std::string(govde));
}

Program ProgramTesti::baslat(const nlohmann::json& cevaplar) {
  // The answers file is written before the child starts, so it exists by the time the program is
  // given its path.
  dosya_yaz(yanitlar, cevaplar.dump());
  return Program(veri, {"--deneme-diyalog", yanitlar.string(), "--deneme-gunluk", gunluk.string()});
}

}  // namespace kolvex::deneme
