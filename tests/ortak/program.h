// The real program in headless mode, for tests that talk to it over HTTP as the page does.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ortak/gecici_klasor.h"

namespace kolvex::deneme {

struct HttpCevap {
  int durum = 0;
  std::string basliklar;
  std::string govde;
  nlohmann::json json() const { return nlohmann::json::parse(govde, nullptr, false); }
};

class Program {
 public:
  // Starts `kolvex --sunucu --veri <veri>` with the given extra options and waits for its address.
  explicit Program(const std::filesystem::path& veri, std::vector<std::string> ekSecenekler = {});
  ~Program();

  int port() const { return port_; }
  // Sends `sinyal` and waits for the program to end; its wait status.
  int durdur(int sinyal);
  const std::string& anahtar() const { return anahtar_; }

  // Sends `istek` as it stands and reads the answer until the server closes, or, with `bitis`,
  // until that text has arrived (for streams that never end); it gives up after a silence of 10 s
  // (see `sessizlik_siniri`). `arada` runs
  // once, as soon as the text `ara` has arrived (a stream that is open before work starts).
  HttpCevap ham(std::string_view istek, std::string_view bitis = {}, std::string_view ara = {},
                const std::function<void()>& arada = {}) const;
  // POST /komut/{ad} with the key and a JSON body.
  HttpCevap komut(std::string_view ad, const nlohmann::json& arguman) const;
  // POST /komut/{ad} with the key, a raw body and extra header lines ("x-a: b\r\n").
  HttpCevap ham_komut(std::string_view ad, std::string_view govde, std::string_view basliklar) const;
  std::string konak() const { return "127.0.0.1:" + std::to_string(port_); }
  // The longest silence `ham` waits through before it gives up on an answer.
  void sessizlik_siniri(int ms) { sessizlikMs_ = ms; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string anahtar_;
  int sessizlikMs_ = 10000;
};

// A test that starts the real program on a fresh data folder, with scripted dialog answers and a
// request log in that folder.
class ProgramTesti : public ::testing::Test {
 protected:
  GeciciKlasor klasor;
  std::filesystem::path veri = klasor / "veri";
  std::filesystem::path yanitlar = klasor / "yanitlar.json";
  std::filesystem::path gunluk = klasor / "gunluk.txt";

  // The dialogs answer with `cevaplar` (a JSON array) in order.
  Program baslat(const nlohmann::json& cevaplar = nlohmann::json::array());
  // The message of a failed command.
  static std::string hata(const HttpCevap& c) { return c.json().value("hata", "<yok>"); }
};

}  // namespace kolvex::deneme
