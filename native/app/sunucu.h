// The bridge's transport: HTTP/1.1 on 127.0.0.1. Commands are `POST /komut/{name}`, events one
// `GET /olaylar` stream per window, everything else the interface's files. Every request must name
// this server in Host; a request with an Origin must come from the page itself; commands and
// events need the per-start key in `x-anahtar`, checked before any handler runs.
#pragma once

#include <memory>
#include <string>

#include "common/sonuc.h"

namespace kolvex::app {

struct Uygulama;

class Sunucu {
 public:
  Sunucu(Uygulama& uygulama, std::string anahtar);
  ~Sunucu();

  // Binds 127.0.0.1 at `port` (0: a free one); nothing is served until `hizmet_et`.
  common::Sonuc<int> baglan(int port);
  // Serves until `durdur`; blocks.
  void hizmet_et();
  void durdur();
  // Whether `hizmet_et` has begun serving (`durdur` before that does nothing).
  bool dinliyor() const;
  int port() const;
  std::string adres() const;  // http://127.0.0.1:{port}/

 private:
  struct Ic;
  std::unique_ptr<Ic> ic_;
};

// A fresh 256-bit key as 64 hexadecimal digits.
std::string yeni_anahtar();

// The page's content security policy.
extern const char* const kIcerikGuvenligi;

}  // namespace kolvex::app
